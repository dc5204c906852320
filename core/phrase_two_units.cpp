// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_two_units.h"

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

// The second unit's word and the words after it name one unit ("9 lbf ft"
// is torque, "3 km per hour" a speed): the sum would be read with the next
// words as another unit.
bool JoinsTheNextWords(std::string_view rest, std::size_t wordAt, std::size_t wordEnd) {
    std::size_t end = wordEnd;
    for (std::size_t words = 1; words < kLongestName; ++words) {
        const std::size_t nextAt = SkipBlanks(rest, end);
        if (nextAt == rest.size()) return false;
        const std::size_t nextEnd = TokenEnd(rest, nextAt);
        if (IsSeparator(rest.substr(nextAt, nextEnd - nextAt))) return false;
        if (!ReadWord(rest.substr(wordAt, nextEnd - wordAt)).empty()) return true;
        end = nextEnd;
    }
    return false;
}

struct Unit {
    const Category* category = nullptr;
    int index = -1;
};

// The units of the two names that share a category, the first such.
std::optional<std::pair<Unit, Unit>> Shared(const UnitReadings& first, const UnitReadings& second) {
    for (const UnitReading& a : first)
        for (const UnitReading& b : second)
            if (a.category == b.category && a.index != b.index)
                return std::pair{Unit{a.category, a.index}, Unit{b.category, b.index}};
    return std::nullopt;
}

// The customary second unit of the first ("feet" then "inch").
std::optional<std::pair<Unit, Unit>> Customary(const UnitReadings& first) {
    for (const UnitReading& a : first) {
        for (const PhraseUnitPair& pair : PhraseUnitPairs) {
            if (a.category->code != pair.category || a.category->units[a.index].name != pair.first) continue;
            if (const std::optional<int> second = FindUnitIndex(*a.category, pair.second))
                return std::pair{Unit{a.category, a.index}, Unit{a.category, *second}};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TwoUnits> ReadTwoUnits(std::string_view first, std::string_view rest, NumberMarks marks) {
    // The second part's number is in ASCII digits: most phrases have none
    // after the first number and are ruled out before any word is read.
    if (std::none_of(rest.begin(), rest.end(), IsAsciiDigit)) return std::nullopt;
    // The first unit: up to a digit, a blank or "+" ("6ft1in", "6'1\"").
    const std::size_t unitAt = SkipBlanks(rest, 0);
    std::size_t unitEnd = unitAt;
    while (unitEnd < rest.size() && !IsAsciiDigit(rest[unitEnd]) && rest[unitEnd] != '+' && !IsBlankAt(rest, unitEnd))
        unitEnd += Utf8At(rest, unitEnd).length;
    if (unitEnd == unitAt) return std::nullopt;
    std::size_t numberAt = SkipBlanks(rest, unitEnd);
    const bool plus = numberAt < rest.size() && rest[numberAt] == '+';
    if (plus) numberAt = SkipBlanks(rest, numberAt + 1);
    if (numberAt >= rest.size() || !IsAsciiDigit(rest[numberAt])) return std::nullopt;
    const NumberScan scan = ScanNumber(rest.substr(numberAt), marks);
    if (scan.end == 0 || scan.malformed) return std::nullopt;
    const std::string_view second = rest.substr(numberAt, scan.end);

    const UnitReadings firstUnit = ReadWord(rest.substr(unitAt, unitEnd - unitAt));
    if (firstUnit.empty()) return std::nullopt;
    const std::size_t secondAt = SkipBlanks(rest, numberAt + scan.end);
    std::size_t secondEnd = secondAt;
    while (secondEnd < rest.size() && !IsBlankAt(rest, secondEnd)) secondEnd += Utf8At(rest, secondEnd).length;
    std::optional<std::pair<Unit, Unit>> units;
    std::size_t end = secondEnd;
    // A number written against the first unit takes a second unit written
    // against it ("6ft1in"); else the digit belongs to the first ("12 m2 in
    // sq ft" is square metres, "1 ft3" cubic feet).
    const bool apart = plus || numberAt > unitEnd || rest.substr(unitAt, unitEnd - unitAt) == "'";
    const bool secondAgainst = secondAt == numberAt + scan.end;
    if (secondEnd > secondAt && (apart || secondAgainst) && !JoinsTheNextWords(rest, secondAt, secondEnd))
        units = Shared(firstUnit, ReadWord(rest.substr(secondAt, secondEnd - secondAt)));
    // "6 ft 1": the second unit goes without saying, where the number stands
    // apart from the first unit and from what follows ("5'12-2" is no 5 ft
    // 12 in followed by "-2"), and no number follows it ("6 ft 1 3" would
    // make the unsaid inch a cubic inch).
    const std::size_t numberEnd = numberAt + scan.end;
    const std::size_t nextAt = SkipBlanks(rest, numberEnd);
    const bool numberFollows = nextAt < rest.size() && IsAsciiDigit(rest[nextAt]);
    if (!units && apart && !numberFollows && (numberEnd == rest.size() || IsBlankAt(rest, numberEnd))) {
        units = Customary(firstUnit);
        end = numberEnd;
    }
    if (!units) return std::nullopt;

    const std::optional<Extended> a = TryParseNumber(InputText(first, marks), marks);
    const std::optional<Extended> b = TryParseNumber(InputText(second, marks), marks);
    if (!a || !b) return std::nullopt;
    try {
        const auto [from, to] = *units;
        // A sign before the first part is the whole value's ("-2 lb 1 oz").
        const Extended sum = Convert(*from.category, from.index, to.index, *a) + (SignBit(*a) ? -*b : *b);
        if (!IsFinite(sum)) return std::nullopt;
        return TwoUnits{sum, to.category->units[to.index].name, end};
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace mevrano::phrasing
