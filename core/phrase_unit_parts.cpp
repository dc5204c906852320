// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_unit_parts.h"

#include <algorithm>
#include <cmath>

#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase_names.h"
#include "core/phrase_number.h"
#include "core/phrase_split.h"
#include "core/utf8_text.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

// A part's unit word and the words after it name one unit ("9 lbf ft" is
// torque, "3 km per hour" a speed): the sum would be read with the next
// words as another unit. A number after the word starts another part ("1 yd
// 2 ft 3 in"), not a power of the unit.
bool JoinsTheNextWords(std::string_view rest, std::size_t wordAt, std::size_t wordEnd) {
    std::size_t end = wordEnd;
    for (std::size_t words = 1; words < kLongestName; ++words) {
        const std::size_t nextAt = SkipBlanks(rest, end);
        if (nextAt == rest.size() || IsAsciiDigit(rest[nextAt])) return false;
        const std::size_t nextEnd = TokenEnd(rest, nextAt);
        if (IsSeparator(rest.substr(nextAt, nextEnd - nextAt))) return false;
        if (!ReadWord(rest.substr(wordAt, nextEnd - wordAt)).empty()) return true;
        end = nextEnd;
    }
    return false;
}

// The units of the two names that share a category, the first such.
std::optional<std::pair<UnitReading, UnitReading>> Shared(const UnitReadings& first, const UnitReadings& second) {
    for (const UnitReading& a : first)
        for (const UnitReading& b : second)
            if (a.category == b.category && a.index != b.index) return std::pair{a, b};
    return std::nullopt;
}

// The reading of a name in the quantity of `unit`, other than `unit`.
std::optional<UnitReading> OtherUnitOf(const UnitReading& unit, const UnitReadings& name) {
    for (const UnitReading& b : name)
        if (b.category == unit.category && b.index != unit.index) return b;
    return std::nullopt;
}

// The customary unit after `first` ("feet" then "inch"), if it has one.
std::optional<UnitReading> CustomaryAfter(const UnitReading& first) {
    for (const PhraseUnitPair& pair : PhraseUnitPairs) {
        if (first.category->code != pair.category || first.category->units[first.index].name != pair.first) continue;
        if (const std::optional<int> second = FindUnitIndex(*first.category, pair.second))
            return UnitReading{first.category, *second};
    }
    return std::nullopt;
}

std::optional<std::pair<UnitReading, UnitReading>> Customary(const UnitReadings& first) {
    for (const UnitReading& a : first)
        if (const std::optional<UnitReading> second = CustomaryAfter(a)) return std::pair{a, *second};
    return std::nullopt;
}

// A unit's word after a part's number: up to a blank, or up to a digit where
// the whole does not read ("m2" is square metres; in "2km300m20cm" the
// second word is "m").
std::size_t UnitWordEnd(std::string_view rest, std::size_t at) {
    std::size_t end = at;
    while (end < rest.size() && !IsBlankAt(rest, end)) end += Utf8At(rest, end).length;
    const std::size_t digit = static_cast<std::size_t>(
        std::find_if(rest.begin() + static_cast<std::ptrdiff_t>(at), rest.begin() + static_cast<std::ptrdiff_t>(end),
                     IsAsciiDigit) - rest.begin());
    if (digit == at || digit == end || !ReadWord(rest.substr(at, end - at)).empty()) return end;
    return digit;
}

// The number of a further part: after blanks or a "+", or right against the
// unit before ("6ft1in").
struct PartNumber {
    std::size_t at = 0, end = 0;
    bool apart = false;  // a blank or "+" before it
};

std::optional<PartNumber> PartNumberAt(std::string_view rest, std::size_t from, NumberMarks marks) {
    std::size_t at = SkipBlanks(rest, from);
    const bool plus = at < rest.size() && rest[at] == '+';
    if (plus) at = SkipBlanks(rest, at + 1);
    if (at >= rest.size() || !IsAsciiDigit(rest[at])) return std::nullopt;
    const NumberScan scan = ScanNumber(rest.substr(at), marks);
    if (scan.end == 0 || scan.malformed) return std::nullopt;
    return PartNumber{at, at + scan.end, plus || at > from};
}

bool NumberFollows(std::string_view rest, std::size_t end) {
    const std::size_t nextAt = SkipBlanks(rest, end);
    return nextAt < rest.size() && IsAsciiDigit(rest[nextAt]);
}

// "6 ft 1": the unit of the last part goes without saying, where its number
// stands apart from the unit before it and from what follows ("5'12-2" is
// no 5 ft 12 in followed by "-2"), and no number follows it ("6 ft 1 3"
// would make the unsaid inch a cubic inch).
bool UnitGoesUnsaid(std::string_view rest, const PartNumber& number) {
    return number.apart && !NumberFollows(rest, number.end) && (number.end == rest.size() || IsBlankAt(rest, number.end));
}

std::optional<Extended> PartValue(std::string_view typed, NumberMarks marks) {
    return TryParseNumber(InputText(typed, marks), marks);
}

// A third part after the second unit, ending at `two.end` ("2 km 300 m
// 20 cm", "1 h 20 min 30 s"): a number and another unit of the quantity,
// added as the second was. The two parts alone where none follows.
UnitParts AddThirdPart(const UnitParts& two, const UnitReading& second, bool negative, std::string_view rest,
                      NumberMarks marks) {
    const std::optional<PartNumber> number = PartNumberAt(rest, two.end, marks);
    if (!number) return two;
    const std::size_t wordAt = SkipBlanks(rest, number->end);
    const std::size_t wordEnd = UnitWordEnd(rest, wordAt);
    std::optional<UnitReading> third;
    std::size_t end = wordEnd;
    if (wordEnd > wordAt && (number->apart || wordAt == number->end) && !JoinsTheNextWords(rest, wordAt, wordEnd))
        third = OtherUnitOf(second, ReadWord(rest.substr(wordAt, wordEnd - wordAt)));
    if (!third && UnitGoesUnsaid(rest, *number)) {
        third = CustomaryAfter(second);
        end = number->end;
    }
    const std::optional<Extended> c = PartValue(rest.substr(number->at, number->end - number->at), marks);
    if (!third || !c) return two;
    try {
        const Extended sum = Convert(*second.category, second.index, third->index, two.value) + (negative ? -*c : *c);
        if (!IsFinite(sum)) return two;
        return UnitParts{sum, third->category->units[third->index].name, end};
    } catch (const ArithmeticError&) {
        return two;
    }
}

}  // namespace

std::optional<UnitParts> ReadUnitParts(std::string_view first, std::string_view rest, NumberMarks marks) {
    // The second part's number is in ASCII digits: most phrases have none
    // after the first number and are ruled out before any word is read.
    if (std::none_of(rest.begin(), rest.end(), IsAsciiDigit)) return std::nullopt;
    // The first unit: up to a digit, a blank or "+" ("6ft1in", "6'1\"").
    const std::size_t unitAt = SkipBlanks(rest, 0);
    std::size_t unitEnd = unitAt;
    while (unitEnd < rest.size() && !IsAsciiDigit(rest[unitEnd]) && rest[unitEnd] != '+' && !IsBlankAt(rest, unitEnd))
        unitEnd += Utf8At(rest, unitEnd).length;
    if (unitEnd == unitAt) return std::nullopt;
    std::optional<PartNumber> number = PartNumberAt(rest, unitEnd, marks);
    if (!number) return std::nullopt;
    // A foot sign is always apart from the inches after it ("6'1\"").
    number->apart = number->apart || rest.substr(unitAt, unitEnd - unitAt) == "'";

    const UnitReadings firstUnit = ReadWord(rest.substr(unitAt, unitEnd - unitAt));
    if (firstUnit.empty()) return std::nullopt;
    const std::size_t secondAt = SkipBlanks(rest, number->end);
    const std::size_t secondEnd = UnitWordEnd(rest, secondAt);
    std::optional<std::pair<UnitReading, UnitReading>> units;
    std::size_t end = secondEnd;
    // A number written against the first unit takes a second unit written
    // against it ("6ft1in"); else the digit belongs to the first ("12 m2 in
    // sq ft" is square metres, "1 ft3" cubic feet).
    const bool secondAgainst = secondAt == number->end;
    if (secondEnd > secondAt && (number->apart || secondAgainst) && !JoinsTheNextWords(rest, secondAt, secondEnd))
        units = Shared(firstUnit, ReadWord(rest.substr(secondAt, secondEnd - secondAt)));
    if (!units && UnitGoesUnsaid(rest, *number)) {
        units = Customary(firstUnit);
        end = number->end;
    }
    if (!units) return std::nullopt;

    const std::optional<Extended> a = PartValue(first, marks);
    const std::optional<Extended> b = PartValue(rest.substr(number->at, number->end - number->at), marks);
    if (!a || !b) return std::nullopt;
    try {
        const auto [from, to] = *units;
        // A sign before the first part is the whole value's ("-2 lb 1 oz").
        const bool negative = SignBit(*a);
        const Extended sum = Convert(*from.category, from.index, to.index, *a) + (negative ? -*b : *b);
        if (!IsFinite(sum)) return std::nullopt;
        const UnitParts parts = AddThirdPart(UnitParts{sum, to.category->units[to.index].name, end}, to, negative, rest, marks);
        // A number after the last part's unit would make it a power of the
        // unit ("5 ft 2 in 3" is no 62 cubic inches).
        if (NumberFollows(rest, parts.end)) return std::nullopt;
        return parts;
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace mevrano::phrasing
