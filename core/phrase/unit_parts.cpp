// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/unit_parts.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase/added_units.h"
#include "core/phrase/names.h"
#include "core/phrase/number.h"
#include "core/phrase/split.h"
#include "core/text/ascii.h"
#include "core/text/blanks.h"
#include "core/text/utf8.h"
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

bool HoldsAClaimSign(std::string_view word) {
    return std::any_of(std::begin(PhraseClaimSigns), std::end(PhraseClaimSigns),
                       [&](std::string_view sign) { return word.find(sign) != std::string_view::npos; });
}

// The units of the two names that share a category, the first such. Not
// temperatures: "100 C 5 F" is no sum, as a scale's zero is arbitrary.
std::optional<std::pair<UnitReading, UnitReading>> Shared(const UnitReadings& first, const UnitReadings& second) {
    for (const UnitReading& a : first)
        for (const UnitReading& b : second)
            if (a.category == b.category && (a.index != b.index || a.added != b.added) &&
                a.category->kind == ConversionKind::Factor)
                return std::pair{a, b};
    return std::nullopt;
}

// An added unit whose name means several of its quantity ("cup", "tbsp")
// is no part: which one the sum is in would go unsaid.
bool HasOtherReadings(const UnitReading& unit) {
    if (unit.added < 0) return false;
    const UnitReadings readings = ReadWordWithAdded(WrittenName(unit));
    return std::count_if(readings.begin(), readings.end(),
                         [&](const UnitReading& r) { return r.category == unit.category; }) > 1;
}

// The customary unit after one of `first` ("feet" then "inch"), the first such.
std::optional<std::pair<UnitReading, UnitReading>> Customary(const UnitReadings& first) {
    for (const UnitReading& a : first) {
        for (const PhraseUnitPair& pair : PhraseUnitPairs) {
            if (a.added >= 0 || a.category->code != pair.category || a.category->units[a.index].name != pair.first)
                continue;
            if (const std::optional<int> second = FindUnitIndex(*a.category, pair.second))
                return std::pair{a, UnitReading{a.category, *second}};
        }
    }
    return std::nullopt;
}

// A unit's word after a part's number: up to a blank, or up to a digit where
// the whole does not read ("m2" is square metres; in "2km300m20cm" the
// second word is "m").
std::size_t UnitWordEnd(std::string_view rest, std::size_t at) {
    std::size_t end = at;
    while (end < rest.size() && !IsBlankAt(rest, end)) end += Utf8At(rest, end).length;
    const std::size_t digit =
        static_cast<std::size_t>(std::find_if(rest.begin() + static_cast<std::ptrdiff_t>(at),
                                              rest.begin() + static_cast<std::ptrdiff_t>(end), IsAsciiDigit) -
                                 rest.begin());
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
    return number.apart && !NumberFollows(rest, number.end) &&
           (number.end == rest.size() || IsBlankAt(rest, number.end));
}

std::optional<Extended> PartValue(std::string_view typed, NumberMarks marks) {
    return TryParseNumber(InputText(typed, marks), marks);
}

// A part after the unit that ends at `from`: its number and a unit of the
// quantity of one of `before`, other than that one.
struct Part {
    UnitReading before, unit;
    Extended value;
    std::size_t end;  // of the part's unit word, or of its number where the unit goes unsaid
    bool endsAClause = false;  // its word carries a particle: no part follows
};

std::optional<Part> NextPart(std::string_view rest, std::size_t from, const UnitReadings& before, bool apart,
                             NumberMarks marks) {
    std::optional<PartNumber> number = PartNumberAt(rest, from, marks);
    if (!number) return std::nullopt;
    number->apart = number->apart || apart;
    const std::optional<Extended> value = PartValue(rest.substr(number->at, number->end - number->at), marks);
    if (!value) return std::nullopt;
    const std::size_t wordAt = SkipBlanks(rest, number->end);
    const std::size_t wordEnd = UnitWordEnd(rest, wordAt);
    // A number written against the unit before takes a unit written against
    // it ("6ft1in"); else the digit belongs to the unit before ("12 m2 in sq
    // ft" is square metres, "1 ft3" cubic feet).
    const bool against = wordAt == number->end;
    if (wordEnd > wordAt && (number->apart || against) && !JoinsTheNextWords(rest, wordAt, wordEnd))
        if (const auto units = Shared(before, ReadWordWithAdded(rest.substr(wordAt, wordEnd - wordAt))))
            return Part{units->first, units->second, *value, wordEnd,
                        CarriesParticle(rest.substr(wordAt, wordEnd - wordAt))};
    if (UnitGoesUnsaid(rest, *number))
        if (const auto units = Customary(before)) return Part{units->first, units->second, *value, number->end};
    return std::nullopt;
}

// Adds the part to the sum in `unit`, the smaller of the two: "6 ft 1 in" is
// 73 inches, and so is "1 in + 6 ft" written smallest first.
void AddPart(UnitReading& unit, Extended& sum, Extended sign, const Part& part) {
    if (ConvertReading(part.unit, unit, 1) > 1) {
        sum += sign * ConvertReading(part.unit, unit, part.value);
        return;
    }
    sum = ConvertReading(unit, part.unit, sum) + sign * part.value;
    unit = part.unit;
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
    if (unitEnd == unitAt || !PartNumberAt(rest, unitEnd, marks)) return std::nullopt;
    const std::string_view firstWord = rest.substr(unitAt, unitEnd - unitAt);
    // A particle ends a clause: "1자는 30.3cm" states a length, it adds none;
    // nor does "1gal(≈)3.8L", a claim in brackets.
    if (CarriesParticle(firstWord) || HoldsAClaimSign(firstWord)) return std::nullopt;
    const UnitReadings firstUnit = ReadWordWithAdded(firstWord);
    if (firstUnit.empty()) return std::nullopt;
    // A foot sign is always apart from the inches after it ("6'1\"").
    const std::optional<Part> second = NextPart(rest, unitEnd, firstUnit, firstWord == "'", marks);
    const std::optional<Extended> a = PartValue(first, marks);
    if (!second || !a) return std::nullopt;
    try {
        // A sign before the first part is the whole value's ("-2 lb 1 oz").
        const Extended sign = SignBit(*a) ? -1 : 1;
        UnitReading unit = second->before;
        Extended sum = *a;
        AddPart(unit, sum, sign, *second);
        std::size_t end = second->end;
        UnitReadings last;
        last.Add(second->unit);
        const std::optional<Part> third = second->endsAClause ? std::nullopt : NextPart(rest, end, last, false, marks);
        if (third) {
            // Three parts go largest first ("2 km 300 m 20 cm"); in another
            // order they are no one value.
            const bool largestFirst = unit.index == second->unit.index;
            if (!largestFirst || Convert(*unit.category, third->unit.index, unit.index, 1) > 1) return std::nullopt;
            AddPart(unit, sum, sign, *third);
            end = third->end;
        }
        // A number after the last part's unit would make it a power of the
        // unit ("5 ft 2 in 3" is no 62 cubic inches).
        if (!IsFinite(sum) || NumberFollows(rest, end)) return std::nullopt;
        if (HasOtherReadings(second->before) || HasOtherReadings(unit) ||
            (second->unit.added >= 0 && HasOtherReadings(second->unit)))
            return std::nullopt;
        return UnitParts{sum, WrittenName(unit), unit.category, end};
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace mevrano::phrasing
