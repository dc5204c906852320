// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/unit_names.h"
#include "core/utf8_text.h"
#include "tables/phrase_words.h"

namespace mevrano {
namespace {

// Words after the number that a phrase may hold: two names of a few words
// each, a connector and some Korean filler. More is not a phrase, and the
// cap keeps the search over word splits small.
constexpr std::size_t kMostWords = 12;
// Words one unit name may take ("US fluid ounces", "degrees Celsius").
constexpr std::size_t kLongestName = 4;

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::array<std::string_view, 2> kQuestionMarks = {"?", "\uFF1F"};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// The lists hold a few short words: comparing bytes in line beats a call
// to compare each one.
template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
    const auto same = [word](std::string_view item) {
        if (item.size() != word.size()) return false;
        for (std::size_t i = 0; i < item.size(); ++i)
            if (item[i] != word[i]) return false;
        return true;
    };
    return std::any_of(std::begin(list), std::end(list), same);
}

bool IsConnectorWord(std::string_view word) {
    return std::any_of(std::begin(PhraseConnectorWords), std::end(PhraseConnectorWords),
                       [&](std::string_view c) { return EqualsIgnoringAsciiCase(word, c); });
}

bool IsConnector(std::string_view word) {
    return IsConnectorWord(word) || IsOneOf(word, PhraseConnectorSigns);
}

// Words that only glue the parts together: fillers and lone particles.
bool IsFiller(std::string_view word) {
    return IsOneOf(word, PhraseFillerWords) || IsOneOf(word, PhraseParticles);
}

bool IsSeparator(std::string_view word) { return IsConnector(word) || IsFiller(word); }

// Every connector sign starts with one of these bytes ("→" and "⇒" with
// 0xE2); any other byte is ruled out without a look at the signs.
bool MayStartConnectorSign(char byte) {
    return byte == '-' || byte == '=' || byte == '>' || byte == '\xE2';
}

// The connector sign that starts the text there, if any.
std::string_view ConnectorSignAt(std::string_view text, std::size_t offset) {
    if (!MayStartConnectorSign(text[offset])) return {};
    for (const std::string_view sign : PhraseConnectorSigns)
        if (text.substr(offset).starts_with(sign)) return sign;
    return {};
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty()) {
        const Utf8Character c = Utf8At(text, 0);
        if (!IsBlank(c.code)) break;
        text.remove_prefix(c.length);
    }
    // A blank is one byte (space, tab) or the last bytes of a longer one.
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
            const std::size_t at = text.size() - length;
            const Utf8Character c = Utf8At(text, at);
            if (c.length == length && IsBlank(c.code)) {
                text.remove_suffix(length);
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

// The phrase without blanks around it and without the question marks a
// question ends with ("3평은 몇 제곱미터?").
std::string_view TrimPhrase(std::string_view text) {
    text = TrimBlanks(text);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view mark : kQuestionMarks) {
            if (text.ends_with(mark)) {
                text = TrimBlanks(text.substr(0, text.size() - mark.size()));
                trimmed = true;
            }
        }
    }
    return text;
}

// ---- the number ----------------------------------------------------------

struct NumberScan {
    std::size_t end = 0;  // 0: no number
    bool malformed = false;
};

class NumberScanner {
public:
    NumberScanner(std::string_view text, NumberMarks marks) : text_(text), marks_(marks) {}

    // The number the text starts with, as the input box reads numbers, with
    // groups of three digits allowed in its whole part.
    NumberScan Scan() {
        if (At('+') || At('-')) ++i_;
        else if (text_.starts_with(kMinusSign)) i_ += kMinusSign.size();
        const std::size_t digitsBefore = i_;
        const std::size_t wholeDigits = SkipDigits();
        if (wholeDigits >= 1 && wholeDigits <= 3) SkipGroups();
        std::size_t digits = i_ - digitsBefore;
        if (At(marks_.decimal)) {
            ++i_;
            digits += SkipDigits();
        }
        if (digits == 0) return {};
        SkipExponent();
        return {i_, MoreNumberFollows()};
    }

private:
    bool At(char c) const { return i_ < text_.size() && text_[i_] == c; }
    bool DigitAt(std::size_t i) const { return i < text_.size() && IsAsciiDigit(text_[i]); }

    std::size_t SkipDigits() {
        const std::size_t start = i_;
        while (DigitAt(i_)) ++i_;
        return i_ - start;
    }

    bool GroupingUsable() const { return marks_.grouping != marks_.decimal && marks_.grouping != ' '; }

    void SkipGroups() {
        if (!GroupingUsable()) return;
        while (At(marks_.grouping) && DigitAt(i_ + 1) && DigitAt(i_ + 2) && DigitAt(i_ + 3) &&
               !DigitAt(i_ + 4))
            i_ += 4;
    }

    // An exponent needs a digit: "5e" is five of the unit "e...", as in "2eV".
    void SkipExponent() {
        if (!At('e') && !At('E')) return;
        std::size_t j = i_ + 1;
        if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
        if (!DigitAt(j)) return;
        i_ = j;
        SkipDigits();
    }

    // Digits or marks right after the number ("1,5", "1.2.3"): a number
    // written some other way, not a number and a unit.
    bool MoreNumberFollows() const {
        const bool mark = At(marks_.decimal) || At(marks_.grouping) || At('.') || At(',');
        return DigitAt(i_) || (mark && DigitAt(i_ + 1));
    }

    std::string_view text_;
    NumberMarks marks_;
    std::size_t i_ = 0;
};

// The whole of a malformed number, for its message: digits, marks and the sign.
std::string_view MalformedNumber(std::string_view text) {
    std::size_t end = text.starts_with(kMinusSign) ? kMinusSign.size() : 0;
    while (end < text.size() && (IsAsciiDigit(text[end]) || text[end] == '.' || text[end] == ',' ||
                                 text[end] == '+' || text[end] == '-'))
        ++end;
    return text.substr(0, end);
}

// ---- the words -----------------------------------------------------------

// A run of words as the name index matches it.
struct FoldedSpan {
    std::string_view exact;
    std::string_view lowered;
};

class Words {
public:
    // Splits the text after the number at blanks and around connector signs.
    // False when there are more words than a phrase holds.
    bool Split(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Character c = Utf8At(text, i);
            if (IsBlank(c.code)) {
                i += c.length;
                continue;
            }
            std::size_t end = i + ConnectorSignAt(text, i).size();
            if (end == i) {
                while (end < text.size() &&
                       (!MayStartConnectorSign(text[end]) || ConnectorSignAt(text, end).empty())) {
                    const Utf8Character next = Utf8At(text, end);
                    if (IsBlank(next.code)) break;
                    end += next.length;
                }
            }
            if (count_ == kMostWords) return false;
            words_[count_++] = text.substr(i, end - i);
            i = end;
        }
        return true;
    }

    // Fillers that lead ("5를 피트에서 미터로") or trail ("10 kg 변환") go.
    void DropOuterFillers() {
        while (count_ > 0 && IsFiller(words_[count_ - 1])) --count_;
        std::size_t lead = 0;
        while (lead < count_ && IsFiller(words_[lead])) ++lead;
        std::copy(words_.begin() + lead, words_.begin() + count_, words_.begin());
        count_ -= lead;
    }

    // Folds the words once, so that any run of them reads as a name
    // without folding it again; call after the last change to the words.
    void Fold() {
        for (std::size_t i = 0; i < count_; ++i) {
            folded_.Append(words_[i]);
            foldedEnd_[i] = folded_.size();
        }
    }

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const { return words_[i]; }

    // Words first to last - 1 as one name, folded. Only blanks stand
    // between two words, and folding drops blanks, so the name is the
    // words' folded texts end to end.
    FoldedSpan Folded(std::size_t first, std::size_t last) const {
        if (folded_.tooLong()) return {};
        const std::size_t begin = first == 0 ? 0 : foldedEnd_[first - 1];
        const std::size_t length = foldedEnd_[last - 1] - begin;
        return {folded_.exact().substr(begin, length), folded_.lowered().substr(begin, length)};
    }

    // Words first to last - 1, as typed with whatever stood between them.
    std::string_view Span(std::size_t first, std::size_t last) const {
        const char* begin = words_[first].data();
        const char* end = words_[last - 1].data() + words_[last - 1].size();
        return {begin, static_cast<std::size_t>(end - begin)};
    }

private:
    std::array<std::string_view, kMostWords> words_{};
    std::size_t count_ = 0;
    FoldedName folded_;
    std::array<std::size_t, kMostWords> foldedEnd_{};
};

constexpr std::string_view kHowMany = "몇";

// The readings of a name, read as it stands first, then without a particle
// at its end and without "몇" in front ("인치를", "몇제곱미터").
UnitReadings ReadName(FoldedSpan name) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    auto [exact, lowered] = name;
    if (exact.starts_with(kHowMany) && exact.size() > kHowMany.size()) {
        const UnitReadings readings = index.Read(exact, lowered);
        if (!readings.empty()) return readings;
        exact.remove_prefix(kHowMany.size());
        lowered.remove_prefix(kHowMany.size());
    }
    UnitReadings readings = index.Read(exact, lowered);
    if (!readings.empty()) return readings;
    for (const std::string_view particle : PhraseParticles) {
        if (!exact.ends_with(particle) || exact.size() == particle.size()) continue;
        const std::size_t kept = exact.size() - particle.size();
        readings = index.Read(exact.substr(0, kept), lowered.substr(0, kept));
        if (!readings.empty()) return readings;
    }
    return readings;
}

// The name as a message quotes it: without a particle or "몇" around it.
std::string_view QuotedName(std::string_view typed) {
    if (typed.starts_with(kHowMany) && typed.size() > kHowMany.size()) typed.remove_prefix(kHowMany.size());
    for (const std::string_view particle : PhraseParticles)
        if (typed.ends_with(particle) && typed.size() > particle.size())
            return typed.substr(0, typed.size() - particle.size());
    return typed;
}

// ---- reading -------------------------------------------------------------

// Why a phrase was not read, best reason last.
enum class Failure {
    None,
    TooLong,
    Empty,
    NoNumber,
    MalformedNumber,
    TooManyWords,
    NoUnit,
    UnknownSource,
    NothingAfterConnector,
    UnknownTarget,
    DifferentThings,
};

struct Reading {
    Failure failure = Failure::None;
    std::string_view phrase;  // trimmed
    std::string_view number;  // as typed
    std::string_view word;    // the word a failure is about; the source's for DifferentThings
    std::string_view otherWord;  // the target's, for DifferentThings
    UnitReadings from;
    UnitReadings to;
    bool hasTarget = false;
};

bool ShareACategory(const UnitReadings& from, const UnitReadings& to) {
    return std::any_of(from.begin(), from.end(), [&](const UnitReading& r) { return to.Has(*r.category); });
}

// Tries the words as source, optional separators and target, the source
// taking one word more each time, and keeps the first split whose units
// share a category; failing that, the most telling failure.
class SplitSearch {
public:
    SplitSearch(const Words& words, Reading& reading) : words_(words), reading_(reading) {}

    void Run() {
        const std::size_t n = words_.size();
        for (std::size_t s = 1; s <= std::min(n, kLongestName); ++s) {
            const UnitReadings from = ReadName(words_.Folded(0, s));
            if (from.empty()) continue;
            std::size_t t = s;
            while (t < n && IsSeparator(words_[t])) ++t;
            if (TrySplit(s, from, t)) return;
            // "5 ft in": a connector word that ends the phrase may be the target.
            if (t == n && t > s && IsConnectorWord(words_[s]) && !ReadName(words_.Folded(s, n)).empty() &&
                TrySplit(s, from, s))
                return;
        }
        if (best_ == Failure::None) FailOnSource();
    }

private:
    // Source words 0 to s - 1, target words t on; true when they are read.
    bool TrySplit(std::size_t s, const UnitReadings& from, std::size_t t) {
        const std::size_t n = words_.size();
        if (t == n && t > s) {
            Fail(Failure::NothingAfterConnector, words_[t - 1]);
            return false;
        }
        if (t == n) return Succeed(from, {}, false);
        const std::string_view target = words_.Span(t, n);
        const UnitReadings to = n - t > kLongestName ? UnitReadings{} : ReadName(words_.Folded(t, n));
        if (to.empty()) {
            Fail(Failure::UnknownTarget, target);
            return false;
        }
        if (!ShareACategory(from, to)) {
            if (Fail(Failure::DifferentThings, words_.Span(0, s))) {
                reading_.otherWord = target;
                reading_.from = from;
                reading_.to = to;
            }
            return false;
        }
        return Succeed(from, to, true);
    }

    bool Succeed(const UnitReadings& from, const UnitReadings& to, bool hasTarget) {
        reading_.failure = Failure::None;
        reading_.from = from;
        reading_.to = to;
        reading_.hasTarget = hasTarget;
        return true;
    }

    // Keeps the failure when it tells more than the one kept. Whether it was
    // kept; the search goes on either way.
    bool Fail(Failure failure, std::string_view word) {
        if (failure <= best_) return false;
        best_ = failure;
        reading_.failure = failure;
        reading_.word = word;
        return true;
    }

    // No split has a source unit: quote the words before the connector, or
    // before a last word that is a unit, or all of them.
    void FailOnSource() {
        const std::size_t n = words_.size();
        std::size_t end = n;
        for (std::size_t i = 1; i < n; ++i) {
            if (IsConnector(words_[i])) {
                end = i;
                break;
            }
        }
        if (end == n && n >= 2 && !ReadName(words_.Folded(n - 1, n)).empty()) end = n - 1;
        Fail(Failure::UnknownSource, words_.Span(0, end));
    }

    const Words& words_;
    Reading& reading_;
    Failure best_ = Failure::None;
};

Reading Read(std::string_view text, NumberMarks marks) {
    Reading reading;
    if (text.size() > kPhraseLimit) {
        reading.failure = Failure::TooLong;
        return reading;
    }
    reading.phrase = TrimPhrase(text);
    if (reading.phrase.empty()) {
        reading.failure = Failure::Empty;
        return reading;
    }
    const NumberScan number = NumberScanner(reading.phrase, marks).Scan();
    if (number.end == 0) {
        reading.failure = Failure::NoNumber;
        return reading;
    }
    reading.number = reading.phrase.substr(0, number.end);
    if (number.malformed) {
        reading.failure = Failure::MalformedNumber;
        reading.word = MalformedNumber(reading.phrase);
        return reading;
    }
    Words words;
    if (!words.Split(reading.phrase.substr(number.end))) {
        reading.failure = Failure::TooManyWords;
        return reading;
    }
    words.DropOuterFillers();
    if (words.size() == 0) {
        reading.failure = Failure::NoUnit;
        return reading;
    }
    words.Fold();
    SplitSearch(words, reading).Run();
    return reading;
}

// ---- messages ------------------------------------------------------------

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Captions(const UnitReadings& readings) {
    std::string captions;
    for (const UnitReading& r : readings) {
        if (!captions.empty()) captions += ", ";
        captions += r.category->caption;
    }
    return captions;
}

std::string UnknownNameMessage(std::string_view typed) {
    const std::string_view name = QuotedName(typed);
    std::string message = "no unit named " + Quoted(name);
    if (const auto nearest = UnitNameIndex::Shared().Nearest(name))
        message += "; did you mean " + Quoted(*nearest) + "?";
    return message;
}

std::string FailureMessage(const Reading& r, NumberMarks marks) {
    switch (r.failure) {
    case Failure::None: break;
    case Failure::TooLong: return "phrase longer than " + std::to_string(kPhraseLimit) + " bytes";
    case Failure::Empty: return "empty phrase";
    case Failure::NoNumber: return "no number at the start of " + Quoted(r.phrase);
    case Failure::MalformedNumber:
        return Quoted(r.word) + " is not a number (the decimal mark is " +
               Quoted(std::string_view(&marks.decimal, 1)) + ")";
    case Failure::TooManyWords:
        return "more than " + std::to_string(kMostWords) + " words after " + Quoted(r.number);
    case Failure::NoUnit: return "no unit after " + Quoted(r.number);
    case Failure::NothingAfterConnector: return "no unit after " + Quoted(r.word);
    case Failure::UnknownSource:
    case Failure::UnknownTarget: return UnknownNameMessage(r.word);
    case Failure::DifferentThings:
        return Quoted(QuotedName(r.word)) + " (" + Captions(r.from) + ") and " +
               Quoted(QuotedName(r.otherWord)) + " (" + Captions(r.to) + ") measure different things";
    }
    return {};
}

// ---- answers -------------------------------------------------------------

class Answers {
public:
    // Members are initialized in the order of their declaration and number_ is parsed from input_,
    // so input_ must stay declared before it. The number is parsed once for all answers. value_ is
    // a view: the reading's text must outlive this object.
    Answers(const Reading& reading, NumberMarks marks, std::size_t count)
        : value_(reading.number), input_(InputText(reading.number, marks)),
          number_(TryParseNumber(input_, marks)), marks_(marks) {
        answers_.reserve(count);
    }

    void Add(const Category& category, int from, int to) {
        PhraseAnswer& answer = answers_.emplace_back();
        answer.category = &category;
        answer.from = from;
        answer.to = to;
        answer.value.append(value_);
        if (!number_) {
            answer.error = ConversionError(input_).DisplayText();
            return;
        }
        try {
            answer.result = FormatResult(Convert(category, from, to, *number_), marks_);
        } catch (const ArithmeticError& e) {
            answer.error = e.DisplayText();
        }
    }

    std::vector<PhraseAnswer> Take() { return std::move(answers_); }

    static std::string InputText(std::string_view typed, NumberMarks marks) {
        std::string input;
        if (typed.starts_with(kMinusSign)) {
            input += '-';
            typed.remove_prefix(kMinusSign.size());
        }
        const bool grouped = marks.grouping != marks.decimal;
        for (const char c : typed)
            if (!grouped || c != marks.grouping) input += c;
        return input;
    }

private:
    std::string_view value_;
    std::string input_;
    std::optional<Extended> number_;
    NumberMarks marks_;
    std::vector<PhraseAnswer> answers_;
};

// Calls `add` with each unit pair the reading answers, best first.
template <class Add>
void ForEachPair(const Reading& reading, Add add) {
    for (const UnitReading& from : reading.from) {
        if (!reading.hasTarget) {
            for (const int to : UnitNameIndex::Shared().DefaultTargets(*from.category))
                if (to != from.index) add(*from.category, from.index, to);
            continue;
        }
        for (const UnitReading& to : reading.to)
            if (to.category == from.category) add(*from.category, from.index, to.index);
    }
}

std::vector<PhraseAnswer> AnswersOf(const Reading& reading, NumberMarks marks) {
    std::size_t count = 0;
    ForEachPair(reading, [&](const Category&, int, int) { ++count; });
    Answers answers(reading, marks, count);
    ForEachPair(reading, [&](const Category& category, int from, int to) { answers.Add(category, from, to); });
    return answers.Take();
}

// Whether the text could start a phrase at all: a number comes first.
bool StartsLikeAPhrase(std::string_view text, NumberMarks marks) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    const char c = text.front();
    return IsAsciiDigit(c) || c == '+' || c == '-' || c == marks.decimal || text.starts_with(kMinusSign);
}

}  // namespace

std::vector<PhraseAnswer> AnswerPhrase(std::string_view text, NumberMarks marks) {
    const Reading reading = Read(text, marks);
    if (reading.failure != Failure::None) throw PhraseError(FailureMessage(reading, marks));
    return AnswersOf(reading, marks);
}

std::vector<PhraseAnswer> TryAnswerPhrase(std::string_view text, NumberMarks marks) {
    if (text.size() > kPhraseLimit || !StartsLikeAPhrase(text, marks)) return {};
    const Reading reading = Read(text, marks);
    if (reading.failure != Failure::None) return {};
    return AnswersOf(reading, marks);
}

std::string PhraseAnswerLine(const PhraseAnswer& answer) {
    const std::string_view from = answer.category->units[answer.from].name;
    const std::string_view to = answer.category->units[answer.to].name;
    std::string line = answer.value;
    line += ' ';
    line += from;
    if (answer.error.empty()) {
        line += " = ";
        line += answer.result;
        line += ' ';
        line += to;
    } else {
        line += " in ";
        line += to;
        line += ": error: ";
        line += answer.error;
    }
    line += '\t';
    line += answer.category->caption;
    return line;
}

// The reference points into `answers` and lasts no longer than that vector's elements.
const PhraseAnswer& AnswerInCategory(const std::vector<PhraseAnswer>& answers, int categoryCode) {
    const auto named = std::find_if(answers.begin(), answers.end(), [&](const PhraseAnswer& a) {
        return a.category->code == categoryCode;
    });
    return named != answers.end() ? *named : answers.front();
}

std::string PhraseInputText(const PhraseAnswer& answer, NumberMarks marks) {
    return Answers::InputText(answer.value, marks);
}

}  // namespace mevrano
