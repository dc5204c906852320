// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/shapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/number_text.h"
#include "core/phrase/folding.h"
#include "core/phrase/lead.h"
#include "core/phrase/names.h"
#include "core/phrase/number_words.h"
#include "core/phrase/prefixed.h"
#include "core/phrase/unit_parts.h"
#include "core/phrase/split.h"
#include "core/phrase/statement.h"
#include "core/text/ascii.h"
#include "core/text/blanks.h"
#include "core/text/utf8.h"
#include "core/text/word_lists.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

// Words before the number: a question's frame, a target named first and a
// few words for what is measured. More is a sentence, not a phrase.
constexpr std::size_t kMostWordsBefore = 8;

constexpr std::string_view kCelsius = "섭씨[C]";

// "반" standing alone or with a particle ("한 근 반은").
bool HalfAt(std::string_view text, std::size_t i) {
    if (!text.substr(i).starts_with(PhraseHalf)) return false;
    const std::size_t end = i + PhraseHalf.size();
    const std::string_view after = text.substr(end, TokenEnd(text, end) - end);
    return after.empty() || IsOneOf(after, PhraseParticles);
}

bool MayStartMultiplier(char c) {
    static const FirstBytes bytes(PhraseMultipliers, [](const PhraseMultiplier& m) { return m.text; });
    return bytes.Has(c);
}

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit); }

std::size_t DigitsEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    return i;
}

Extended DigitsValue(std::string_view digits) { return TryParseNumber(digits).value_or(0); }

// Takes a sign off the front of a typed number; true where it was a minus.
bool TakeSign(std::string_view& number) {
    if (const std::size_t minus = MinusSignLength(number)) {
        number.remove_prefix(minus);
        return true;
    }
    if (number.starts_with('+')) number.remove_prefix(1);
    return false;
}

// Where the number starts and what kind it is.
struct NumberAt {
    enum Kind { None, Digits, Fraction, Word, Sino } kind = None;
    std::size_t at = 0;
    const PhraseNumberWord* word = nullptr;
    const PhraseFraction* fraction = nullptr;
    SinoNumber sino{};
};

bool IsHangulSyllableAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0xEA || byte > 0xED) return false;
    return IsHangulSyllable(Utf8At(text, i).code);
}

// "키180cm", "몸무게70kg": digits glued after a Hangul word start the value;
// the word is one for what is measured. Not after an ordinal's prefix
// ("제3자"). Where the digits start, else npos.
std::size_t DigitsInsideWord(std::string_view token) {
    std::size_t i = 0;
    while (i + 3 <= token.size() && IsHangulSyllableAt(token, i)) i += 3;
    if (i == 0 || i == token.size() || !IsAsciiDigit(token[i])) return std::string_view::npos;
    for (const std::string_view prefix : PhraseOrdinalPrefixes)
        if (token.starts_with(prefix)) return std::string_view::npos;
    return i;
}

NumberAt FindNumberApart(std::string_view text, NumberMarks marks) {
    std::size_t i = 0;
    for (std::size_t count = 0; count <= kMostWordsBefore && i < text.size(); ++count) {
        if (StartsWithDigits(text.substr(i), marks)) return {NumberAt::Digits, i};
        // "=5kg lb": a sign left over from a formula, against the number.
        if (text[i] == '=' && StartsWithDigits(text.substr(i + 1), marks)) return {NumberAt::Digits, i + 1};
        // A minus sign against a fraction ("-½") is left to the words before it.
        const std::size_t f = i + MinusSignLength(text.substr(i));
        if (const PhraseFraction* fraction = FractionAt(text, f)) return {NumberAt::Fraction, f, nullptr, fraction};
        const std::size_t end = TokenEnd(text, i);
        if (const PhraseNumberWord* word = NumberWordAt(text, i, end)) return {NumberAt::Word, i, word};
        const std::string_view token = text.substr(i, end - i);
        if (const SinoNumber sino = SinoNumberAt(token, token.size()); sino.length == token.size() && sino.length > 0)
            return {NumberAt::Sino, i, nullptr, nullptr, sino};
        if (const std::size_t digits = DigitsInsideWord(token); digits != std::string_view::npos)
            return {NumberAt::Digits, i + digits};
        i = SkipBlanks(text, end);
    }
    return {};
}

// "한근", "세시간 반": a number word against its unit, before `last`; or
// one before large-number words ("삼만 평").
NumberAt FindNumberAgainstUnit(std::string_view text, std::size_t last) {
    std::size_t i = 0;
    for (std::size_t count = 0; count <= kMostWordsBefore && i < last; ++count) {
        const std::size_t end = TokenEnd(text, i);
        if (const PhraseNumberWord* word = NumberWordAgainstUnitAt(text, i, end)) return {NumberAt::Word, i, word};
        if (const SinoNumber sino = SinoNumberWordAt(text.substr(i, end - i)); sino.length > 0)
            return {NumberAt::Sino, i, nullptr, nullptr, sino};
        if (const PhraseNumberWord* word = NumberWordBeforeMultiplierAt(text, i, end)) return {NumberAt::Word, i, word};
        i = SkipBlanks(text, end);
    }
    return {};
}

// The number standing apart, else one against its unit. A number word that
// ends the phrase ("세시간 반") has no unit after it: one against its unit
// before it is the number.
NumberAt FindNumber(std::string_view text, NumberMarks marks) {
    const NumberAt apart = FindNumberApart(text, marks);
    if (apart.kind == NumberAt::None) return FindNumberAgainstUnit(text, text.size());
    if (apart.kind != NumberAt::Word || !TrimBlanks(text.substr(apart.at + apart.word->text.size())).empty())
        return apart;
    const NumberAt against = FindNumberAgainstUnit(text, apart.at);
    return against.kind == NumberAt::None ? apart : against;
}

// The large-number words after digits and the power of ten they make, as
// Korean numbers are written: one word within a group of four digits (천,
// 백), then one that starts a group (만, 억, 조) ("5천만", "2백억"); unless
// the word there is a unit ("3천문학단위" is astronomical units).
int MultiplierPower(std::string_view& rest) {
    if (rest.empty() || !MayStartMultiplier(rest[0])) return 0;
    constexpr int kGroupPower = 4;  // 만, the first word that starts a group
    std::string_view after = rest;
    int power = 0;
    for (const bool startsAGroup : {false, true}) {
        for (const PhraseMultiplier& m : PhraseMultipliers) {
            if ((m.power >= kGroupPower) != startsAGroup || !after.starts_with(m.text)) continue;
            power += m.power;
            after.remove_prefix(m.text.size());
            break;
        }
    }
    if (power == 0) return 0;
    if (!ReadWord(rest.substr(0, TokenEnd(rest, 0))).empty()) return 0;
    rest = after;
    return power;
}

Shaped Failed(ShapeFailure failure, std::string_view word = {}) {
    Shaped shaped;
    shaped.failure = failure;
    shaped.word = word;
    return shaped;
}

Shaped Ready(std::string_view text) {
    Shaped shaped;
    shaped.text = text;
    return shaped;
}

class Shaper {
public:
    Shaper(NumberMarks marks, ShapeRoom& room) : marks_(marks), room_(room) {}

    Shaped Run(std::string_view text) {
        if (NeedsFolding(text)) {
            text = Fold(text, room_.folded);
            changed_ = true;
        }
        const NumberAt number = FindNumber(text, marks_);
        if (number.kind == NumberAt::None) return Failed(ShapeFailure::NoNumber);
        const Lead lead = ReadLead(text.substr(0, number.at));
        if (lead.tooLong) return Failed(ShapeFailure::NoNumber);
        before_ = text.substr(0, number.at);
        changed_ = changed_ || number.at > 0;
        std::string_view rest = text.substr(number.at);
        if (const ShapeFailure failure = ReadNumber(number, rest); failure != ShapeFailure::None)
            return Failed(failure, failed_);
        // The reader says what is wrong with a malformed number.
        if (malformed_) return Ready(text.substr(number.at));
        const bool againstNumber = !rest.empty() && !IsBlankAt(rest, 0);
        AddAndAHalf(rest);
        std::string_view unit = ValueInParts(rest);
        if (unit.empty()) AddHalf(rest);
        if (unit.empty() && (!lead.scale.empty() || lead.belowZero)) unit = DegreeUnit(lead, rest);
        if (lead.belowZero || lead.minus) Negate();
        if (unit.empty() && !lead.speed.empty()) unit = SpeedUnit(lead.speed, rest);
        if (unit.empty()) unit = Prefix(rest);
        // "1 foot is 0.3 m": the first value in the claimed result's unit.
        std::optional<Statement> statement;
        if (lead.target.empty()) statement = ReadStatement(rest, marks_);
        // "2 = 3 m" names no unit for its first value: no statement of one.
        if (statement && unit.empty() && statement->source.empty()) statement.reset();
        if (statement) {
            changed_ = true;
            const std::size_t sourceEnd =
                static_cast<std::size_t>(statement->source.data() - rest.data()) + statement->source.size();
            return Write(unit, rest.substr(0, sourceEnd), lead.target, &*statement);
        }
        Shaped shaped;
        if (!changed_) {
            shaped = Ready(text);
            shaped.numberEnd = number_.size();
        } else {
            shaped = Write(unit, rest, lead.target);
        }
        shaped.unitAgainstNumber = againstNumber;
        return shaped;
    }

private:
    // The number at the start of `rest`, taken off it.
    ShapeFailure ReadNumber(const NumberAt& at, std::string_view& rest) {
        if (at.kind == NumberAt::Sino) {
            room_.number.WriteWhole(at.sino.value);
            rest.remove_prefix(at.sino.length);
            number_ = room_.number.view();
            changed_ = true;
            return ShapeFailure::None;
        }
        if (at.kind == NumberAt::Word) {
            room_.number.WriteValue(at.word->value, marks_);
            rest.remove_prefix(at.word->text.size());
            // "삼만": large-number words against the word shift it.
            if (const int power = MultiplierPower(rest)) {
                const std::string_view value = room_.number.view();
                std::array<char, 16> copy;
                const std::size_t length = std::min(value.size(), copy.size());
                std::copy_n(value.begin(), length, copy.begin());
                room_.number.WriteShifted({copy.data(), length}, power, marks_);
            }
            number_ = room_.number.view();
            changed_ = true;
            return ShapeFailure::None;
        }
        if (at.kind == NumberAt::Fraction) {
            rest.remove_prefix(at.fraction->text.size());
            return Divide(0, at.fraction->numerator, at.fraction->denominator, false, {});
        }
        const NumberScan scan = ScanNumber(rest, marks_);
        number_ = rest.substr(0, scan.end);
        if (scan.malformed) {
            malformed_ = true;
            return ShapeFailure::None;
        }
        rest.remove_prefix(scan.end);
        return ReadAfterDigits(rest);
    }

    // A fraction or a large-number word after the digits. A sign before a
    // fraction is the whole value's ("-2 3/8 in" is -2.375 inches).
    ShapeFailure ReadAfterDigits(std::string_view& rest) {
        std::string_view whole = number_;
        const bool negative = TakeSign(whole);
        if (rest.starts_with('/') && AllDigits(whole) && DigitsEnd(rest, 1) > 1) {
            const std::size_t end = DigitsEnd(rest, 1);
            const std::string_view denominator = rest.substr(1, end - 1);
            rest.remove_prefix(end);
            return Divide(0, DigitsValue(whole), DigitsValue(denominator), negative,
                          {number_.data(), number_.size() + end});
        }
        const std::size_t next = SkipBlanks(rest, 0);
        if (AllDigits(whole) && next > 0 && next < rest.size() && IsAsciiDigit(rest[next])) {
            const std::size_t slash = DigitsEnd(rest, next);
            const std::size_t end = DigitsEnd(rest, slash + 1);
            if (slash < rest.size() && rest[slash] == '/' && end > slash + 1 &&
                (end == rest.size() || !IsAsciiDigit(rest[end]))) {
                const std::string_view typed(number_.data(), number_.size() + end);
                const Extended numerator = DigitsValue(rest.substr(next, slash - next));
                const Extended denominator = DigitsValue(rest.substr(slash + 1, end - slash - 1));
                rest.remove_prefix(end);
                return Divide(DigitsValue(whole), numerator, denominator, negative, typed);
            }
        }
        if (AllDigits(whole)) {
            if (const PhraseFraction* fraction = FractionAt(rest, next)) {
                rest.remove_prefix(next + fraction->text.size());
                return Divide(DigitsValue(whole), fraction->numerator, fraction->denominator, negative, {});
            }
        }
        if (const int power = MultiplierPower(rest)) {
            if (!AllDigits(whole) || !AddGroups(whole, power, rest)) room_.number.WriteShifted(number_, power, marks_);
            number_ = room_.number.view();
            changed_ = true;
        }
        return ShapeFailure::None;
    }

    // "3만5천", "1억 2천만": up to three more groups of digits after the
    // first, each with large-number words and below the power of the one
    // before, added to it as whole numbers. False, writing nothing, where
    // none follows.
    bool AddGroups(std::string_view whole, int power, std::string_view& rest) {
        constexpr std::size_t kMostDigits = 18;
        constexpr int kHighestPower = 20, kMostGroups = 4;
        const auto group = [](std::string_view digits, int zeros) {
            unsigned __int128 value = 0;
            for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
            for (int i = 0; i < zeros; ++i) value *= 10;
            return value;
        };
        if (whole.size() > kMostDigits || power > kHighestPower) return false;
        unsigned __int128 total = group(whole, power);
        std::string_view after = rest;
        bool added = false;
        for (int last = power, groups = 1; groups < kMostGroups; ++groups) {
            const std::size_t at = SkipBlanks(after, 0);
            const std::size_t end = DigitsEnd(after, at);
            if (end == at || end - at > kMostDigits) break;
            std::string_view next = after.substr(end);
            const int p = MultiplierPower(next);
            if (p == 0 || static_cast<int>(end - at) + p > last) break;
            total += group(after.substr(at, end - at), p);
            after = next, last = p, added = true;
        }
        if (!added) return false;
        room_.number.WriteWhole(total);
        rest = after;
        return true;
    }

    ShapeFailure Divide(Extended whole, Extended numerator, Extended denominator, bool negative,
                        std::string_view typed) {
        if (denominator == 0) {
            failed_ = typed;
            return ShapeFailure::ZeroDenominator;
        }
        const Extended value = (whole * denominator + numerator) / denominator;
        room_.number.WriteExact(negative ? -value : value, marks_);
        number_ = room_.number.view();
        changed_ = true;
        return ShapeFailure::None;
    }

    // "6 ft 1 in", "2 km 300 m 20 cm": the parts added, in the last unit, by its list name.
    std::string_view ValueInParts(std::string_view& rest) {
        const std::optional<phrasing::UnitParts> parts = ReadUnitParts(number_, rest, marks_);
        if (!parts) return {};
        room_.number.WriteRounded(parts->value, marks_);
        number_ = room_.number.view();
        rest.remove_prefix(parts->end);
        changed_ = true;
        quantity_ = parts->quantity;
        return parts->unit;
    }

    // "한 근 반", "3시간 반": a half more, standing after the first word.
    void AddHalf(std::string_view rest) {
        if (rest.find(PhraseHalf) == std::string_view::npos) return;
        const std::size_t first = SkipBlanks(rest, 0);
        const std::size_t half = SkipBlanks(rest, TokenEnd(rest, first));
        if (half == first || !HalfAt(rest, half) || !WriteAHalfMore()) return;
        halfAt_ = rest.data() + half;
    }

    // "two and a half feet": a half more, right after the number.
    void AddAndAHalf(std::string_view& rest) {
        const std::size_t at = SkipBlanks(rest, 0);
        if (at == 0 || !WordsAt(rest, at, PhraseAndAHalf) || !WriteAHalfMore()) return;
        rest.remove_prefix(at + PhraseAndAHalf.size());
    }

    // The number a whole count and a half more; false, changing nothing, for any other.
    bool WriteAHalfMore() {
        if (!room_.number.WriteCountAndAHalf(number_, marks_)) {
            const std::optional<Extended> value = TryParseNumber(InputText(number_, marks_), marks_);
            if (!value || Trunc(*value) != *value) return false;
            room_.number.WriteExact(*value + (*value < 0 ? -0.5L : 0.5L), marks_);
        }
        number_ = room_.number.view();
        changed_ = true;
        return true;
    }

    // "섭씨 36.5도", "영하 5도": the degree after the number is the scale's.
    std::string_view DegreeUnit(const Lead& lead, std::string_view& rest) {
        const std::size_t at = SkipBlanks(rest, 0);
        const bool degree = rest.substr(at).starts_with(PhraseDegree);
        if (degree) rest.remove_prefix(at + PhraseDegree.size());
        if (!lead.scale.empty()) return lead.scale;
        return degree ? kCelsius : std::string_view{};
    }

    std::string_view Prefix(std::string_view& rest) {
        const Prefixed prefixed = PrefixedAt(rest);
        if (prefixed.power == 0) return {};
        room_.number.WriteShifted(number_, prefixed.power, marks_);
        number_ = room_.number.view();
        changed_ = true;
        return prefixed.unit;
    }

    void Negate() {
        room_.number.WriteNegative(number_);
        number_ = room_.number.view();
        changed_ = true;
    }

    Shaped Write(std::string_view unit, std::string_view rest, std::string_view target,
                 const Statement* statement = nullptr) {
        FixedText<kShapedTextLimit>& out = room_.shaped;
        out.Clear();
        out.Append(number_);
        out.Append(" ");
        if (!unit.empty()) {
            out.Append(unit);
            out.Append(" ");
        }
        if (halfAt_ != nullptr && halfAt_ < rest.data() + rest.size()) {
            const std::size_t half = static_cast<std::size_t>(halfAt_ - rest.data());
            out.Append(rest.substr(0, half));
            rest.remove_prefix(half + PhraseHalf.size());
        }
        out.Append(rest);
        if (statement != nullptr) {
            out.Append(" to ");
            out.Append(statement->leadIn);
            out.Append(" ");
            out.Append(statement->target);
        }
        // With no unit after the number, the reader says so of the number.
        const bool noUnit = statement == nullptr && unit.empty() && TrimBlanks(rest).empty();
        if (!target.empty() && !noUnit) {
            out.Append(" to ");
            out.Append(target);
        }
        if (out.full()) return Failed(ShapeFailure::TooLong);
        Shaped shaped = Ready(TrimBlanks(out.view()));
        shaped.quantity = quantity_;
        shaped.before = before_;
        return shaped;
    }

    NumberMarks marks_;
    ShapeRoom& room_;
    std::string_view number_;
    std::string_view before_;
    std::string_view failed_;
    const char* halfAt_ = nullptr;
    bool malformed_ = false;
    bool changed_ = false;
    const Category* quantity_ = nullptr;
};

}  // namespace

bool MayHoldANumber(std::string_view text) {
    bool needsFolding = false;  // as NeedsFolding, found on the way
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (IsAsciiDigit(text[i])) return true;
            needsFolding = needsFolding || byte == '?' || byte == ':';
            continue;
        }
        needsFolding = needsFolding || byte == 0xEF || byte == 0xE3;
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (byte == 0xEF && next == 0xBC && third >= 0x90 && third <= 0x99) return true;  // full-width digit
        if (byte == 0xC2 && next >= 0xBC && next <= 0xBE) return true;  // ¼ ½ ¾
        if (byte == 0xE2 && next == 0x85 && third >= 0x90 && third <= 0x9E) return true;  // ⅐ to ⅞
    }
    // The words as the reader takes them: "a?mile" is "a mile".
    text = TrimPhrase(text);
    FixedText<kShapedTextLimit> folded;
    if (needsFolding) text = Fold(text, folded);
    std::size_t i = 0;
    for (std::size_t count = 0; count <= kMostWordsBefore && i < text.size(); ++count) {
        const std::size_t end = TokenEnd(text, i);
        // "억천시속": a Sino-Korean number may start with a power, which starts no number word.
        if (SinoSyllableAt(text, i) != nullptr && SinoNumberWordAt(text.substr(i, end - i)).length > 0) return true;
        if (MayStartNumberWord(text.substr(i, end - i)) &&
            (NumberWordAt(text, i, end) != nullptr || NumberWordAgainstUnitAt(text, i, end) != nullptr ||
             NumberWordBeforeMultiplierAt(text, i, end) != nullptr))
            return true;
        i = SkipBlanks(text, end);
    }
    return false;
}

Shaped ShapePhrase(std::string_view phrase, NumberMarks marks, ShapeRoom& room) {
    return Shaper(marks, room).Run(phrase);
}

}  // namespace mevrano::phrasing
