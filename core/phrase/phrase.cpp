// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/phrase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/conversion.h"
#include "core/number/backend.h"
#include "core/number_text.h"
#include "core/phrase/added_units.h"
#include "core/phrase/messages.h"
#include "core/phrase/names.h"
#include "core/phrase/number.h"
#include "core/phrase/reading.h"
#include "core/phrase/split.h"
#include "core/text/quoted.h"
#include "core/unit_names.h"

namespace mevrano {
namespace {

using namespace phrasing;

// ---- answers -------------------------------------------------------------

class Answers {
public:
    // value_ and before_ are views, so the text behind them must outlive this object. number_ is
    // parsed from input_, which works because input_ is declared first and members are built in
    // that order. The typed number is parsed once here and shared by the answers.
    Answers(const Reading& reading, NumberMarks marks, std::size_t count)
        : value_(reading.number),
          before_(reading.before),
          input_(InputText(reading.number, marks)),
          number_(TryParseNumber(input_, marks)),
          marks_(marks) {
        // `count` is the number of pairs to come, so the list is allocated once.
        answers_.reserve(count);
    }

    // Adds one answer even when the conversion fails: the units and the value are filled in first,
    // then either the result or only the error. A negative secondTo means a result in one unit.
    void Add(const Category& category, const UnitReading& from, const UnitReading& to, int secondTo) {
        PhraseAnswer& answer = answers_.emplace_back();
        answer.category = &category;
        answer.from = from.index;
        answer.to = to.index;
        answer.secondTo = secondTo;
        answer.value.append(value_);
        answer.fromAdded = AddedUnitOf(from);
        answer.toAdded = AddedUnitOf(to);
        // The word before the number is kept only where one of the two added units depends on
        // context.
        if (IsPicked(answer.fromAdded) || IsPicked(answer.toAdded)) answer.context = ContextWordBefore(before_);
        // Local copies, since an added unit replaces them for this answer alone and the next pair
        // must start from the typed number again.
        std::optional<Extended> number = number_;
        std::string_view input = input_;
        if (number && answer.fromAdded != nullptr) {
            // The window's input box gets the value in the listed unit, and reads it once.
            answer.listedValue = ListedValueText(*answer.fromAdded, input_, *number, marks_);
            // `input` now views the answer's own string, which stays in place until this call
            // ends. It is used again for the second unit below.
            input = answer.listedValue;
            number = TryParseNumber(input, marks_);
        }
        std::optional<Extended> value = TryConvert(category, from.index, to.index, number, input, answer.error);
        // The conversion ran to the listed unit at to.index; this step turns that value into a
        // count of the added one.
        if (value && answer.toAdded != nullptr) value = InAdded(*answer.toAdded, *value, answer.error);
        if (!value) return;
        if (secondTo < 0) {
            answer.result = FormatResult(*value, marks_);
            return;
        }
        answer.total = *value;
        // The whole part is shown in the first unit and the rest is converted on from it: 50.4
        // hours gives 50, and the 0.4 left becomes 24 minutes.
        const auto [whole, rest] = SplitAsShown(category, from.index, to.index, *value);
        answer.result = FormatResult(whole, marks_);
        if (const auto remainder = TryConvert(category, to.index, secondTo, rest, input, answer.error))
            answer.remainder = FormatResult(*remainder, marks_);
    }

    // Moves the list out, so it is the last call on this object.
    std::vector<PhraseAnswer> Take() { return std::move(answers_); }

private:
    static bool IsPicked(const AddedUnit* unit) { return unit != nullptr && unit->context != AddedContext::None; }

    // A value of the listed unit as a count of the added one, or none with
    // the error box's text in `error`.
    static std::optional<Extended> InAdded(const AddedUnit& unit, Extended value, std::string& error) {
        // An exception is turned into the answer's error text here, so one failing pair does not
        // lose the other answers.
        try {
            return InAddedUnit(unit, value);
        } catch (const MevranoError& e) {
            error = e.DisplayText();
            return std::nullopt;
        }
    }

    // A result in two units: the whole count the output box shows, and the
    // rest to the digits the two units' factors carry, so that "2.1 days to
    // h min" (a day is 0.041666667 hours) is 50 h 24 min, not 50 h 23.99998
    // min, while "185 cm in feet and inches" keeps every digit it has. The
    // parts add up to what the box shows; where the box rounds up to the
    // next whole count, nothing is left over.
    std::pair<Extended, Extended> SplitAsShown(const Category& category, int from, int to, Extended result) const {
        constexpr int kShownDigits = 7, kAllDigits = 18;
        int digits = kAllDigits;
        // The less exact of the two factors sets the limit; an exact one gives 0 and sets none.
        for (const int unit : {from, to})
            if (const int carried = RoundedFactorDigits(category.units[unit].factor))
                digits = std::min(digits, carried);
        // A factor of five or six digits would round more coarsely than the seven shown digits, so
        // seven is the least.
        digits = std::max(digits, kShownDigits);
        // The result is formatted and parsed back so that the whole part comes from the rounded
        // text the user sees.
        const Extended shown = TryParseNumber(FormatResult(result, marks_), marks_).value_or(result);
        // At 8 digits 50.3999996 becomes 50.4, which makes the rest 0.4 instead of a little less.
        const Extended carried = TryParseNumber(GeneralText(result, digits)).value_or(result);
        // Cuts toward zero, so -2.5 splits into -2 and -0.5, both with the sign of the result.
        const Extended whole = Trunc(shown);
        Extended rest = carried - whole;
        // If 2.99999999 is shown as 3, the rest comes out just below zero. Its sign then differs
        // from the value's, and it is dropped.
        if (rest != 0 && SignBit(rest) != SignBit(carried)) rest = 0;
        return {whole, rest};
    }

    // The significant digits of a factor written rounded ("0.041666667" has
    // 8); 0 for one short enough to be exact ("60", "3.6E9", "100").
    static int RoundedFactorDigits(std::string_view factor) {
        constexpr int kMostExactDigits = 4;
        // The exponent's digits say nothing about precision: "3.6E9" counts as two digits.
        factor = factor.substr(0, factor.find_first_of("eE"));
        std::string digits;
        for (const char c : factor)
            if (c >= '0' && c <= '9') digits += c;
        // Zeros at either end only place the mark, while zeros between other digits count. A
        // factor with no digit but zero gives 0.
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) return 0;
        const std::size_t last = digits.find_last_not_of('0');
        const int count = static_cast<int>(last - first + 1);
        return count <= kMostExactDigits ? 0 : count;
    }

    std::string_view value_;
    std::string_view before_;
    std::string input_;
    std::optional<Extended> number_;
    NumberMarks marks_;
    std::vector<PhraseAnswer> answers_;
};

// Calls `add` with each unit pair the reading answers, best first.
template <class Add>
void ForEachPair(const Reading& reading, Add add) {
    // The order of reading.from is kept, and within it the order of the targets.
    for (const UnitReading& from : reading.from) {
        if (!reading.hasTarget) {
            // "1 치" answers in 자 too: only a listed unit is left out of its own answers.
            for (const int to : UnitNameIndex::Shared().DefaultTargets(*from.category))
                if (to != from.index || from.added >= 0) add(*from.category, from, UnitReading{from.category, to}, -1);
            continue;
        }
        // A target in another category is passed over, as the two units cannot be converted into
        // each other.
        for (const UnitReading& to : reading.to)
            if (to.category == from.category)
                add(*from.category, from, to, reading.hasSecondTo ? reading.secondTo.index : -1);
    }
}

// Walks the pairs twice, first to count them for the reservation and then to answer them. Both
// walks go through ForEachPair, so the count cannot drift from the answers.
std::vector<PhraseAnswer> AnswersOf(const Reading& reading, NumberMarks marks) {
    std::size_t count = 0;
    ForEachPair(reading, [&](const Category&, const UnitReading&, const UnitReading&, int) { ++count; });
    Answers answers(reading, marks, count);
    ForEachPair(reading, [&](const Category& category, const UnitReading& from, const UnitReading& to, int secondTo) {
        answers.Add(category, from, to, secondTo);
    });
    return answers.Take();
}

// An added unit is named with its label in brackets, as "name(label)", and `index` is then not
// used.
std::string UnitNameOf(const PhraseAnswer& answer, int index, const AddedUnit* added) {
    if (added == nullptr) return std::string(answer.category->units[index].name);
    std::string name(added->name);
    name += '(';
    name += added->label;
    name += ')';
    return name;
}

}  // namespace

// Throws PhraseError with a message in `language` where the phrase does not read. A conversion
// that fails later does not throw here but is kept in its answer's error.
std::vector<PhraseAnswer> AnswerPhrase(std::string_view text, NumberMarks marks, MessageLanguage language) {
    ShapeRoom room;
    const Reading reading = Read(text, marks, room);
    if (reading.failure != Failure::None) throw PhraseError(FailureMessage(reading, marks, language));
    return AnswersOf(reading, marks);
}

// The same reading without messages: a phrase that does not read gives an empty list.
std::vector<PhraseAnswer> TryAnswerPhrase(std::string_view text, NumberMarks marks) {
    // The length and the quick look for a number come first, so that most other text costs no full
    // reading.
    if (text.size() > kPhraseLimit || !MayHoldANumber(text)) return {};
    ShapeRoom room;
    const Reading reading = Read(text, marks, room);
    if (reading.failure != Failure::None) return {};
    return AnswersOf(reading, marks);
}

std::string PhraseFromName(const PhraseAnswer& answer) { return UnitNameOf(answer, answer.from, answer.fromAdded); }

std::string PhraseToName(const PhraseAnswer& answer) { return UnitNameOf(answer, answer.to, answer.toAdded); }

// Uses the number as typed, grouping marks included, and not the listed value that was converted
// for an added unit.
std::string PhraseSourceText(const PhraseAnswer& answer) {
    std::string text;
    if (!answer.context.empty()) {
        text += answer.context;
        text += ' ';
    }
    text += answer.value;
    text += ' ';
    text += PhraseFromName(answer);
    return text;
}

std::string PhraseAnswerText(const PhraseAnswer& answer) {
    const std::string to = PhraseToName(answer);
    std::string line = PhraseSourceText(answer);
    // The error decides the form. A second unit that failed also sets it, so a half-finished
    // result is not printed.
    if (answer.error.empty()) {
        line += " = ";
        line += answer.result;
        line += ' ';
        line += to;
        if (answer.secondTo >= 0) {
            line += ' ';
            line += answer.remainder;
            line += ' ';
            line += answer.category->units[answer.secondTo].name;
        }
    } else {
        line += " in ";
        line += to;
        line += ": error: ";
        line += answer.error;
    }
    return line;
}

// The caption comes last, after a tab, so the line can be split there.
std::string PhraseAnswerLine(const PhraseAnswer& answer) {
    std::string line = PhraseAnswerText(answer);
    line += '\t';
    line += answer.category->caption;
    return line;
}

// Falls back to the first answer, the best one, where none is in the category. `answers` must not
// be empty, and the reference returned lives only as long as that vector.
const PhraseAnswer& AnswerInCategory(const std::vector<PhraseAnswer>& answers, int categoryCode) {
    const auto named = std::find_if(answers.begin(), answers.end(),
                                    [&](const PhraseAnswer& a) { return a.category->code == categoryCode; });
    return named != answers.end() ? *named : answers.front();
}

std::string PhraseInputText(const PhraseAnswer& answer, NumberMarks marks) {
    // The listed value goes with answer.from, the listed unit. It was written in the marks the
    // phrase was answered with; `marks` matters only for the typed number below.
    if (answer.fromAdded != nullptr && !answer.listedValue.empty()) return answer.listedValue;
    return InputText(answer.value, marks);
}

}  // namespace mevrano
