// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "1 치", "2 컵", "사과 한 근", "1 stone": units the lists lack, each read as
// a count of the listed unit it is defined by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended.h"
#include "core/number_marks.h"
#include "core/phrase/split.h"
#include "core/unit_names.h"
#include "tables/added_units.h"

namespace mevrano::phrasing {

// The words before the value, and the context a word among them gives,
// found once, when first asked: a phrase's splits ask it again and again.
class WordsBefore {
public:
    explicit WordsBefore(std::string_view text) : text_(text) {}
    AddedContext Context() const;

private:
    std::string_view text_;
    mutable std::optional<AddedContext> context_;
};

// The readings of a name with the added units it also names. A word before
// the value that picks a unit of its own ("사과 한 근") puts that unit first,
// in place of the listed one of its quantity; the other added units follow
// the listed readings, the Korean kitchen's first for a Hangul name.
UnitReadings WithAddedUnits(const UnitReadings& listed, FoldedSpan name, const WordsBefore& before);

// The readings with the added units of the spellings that read only beside
// a unit of their quantity ("2 T to ml"), where `partner` has it.
UnitReadings WithUnitsBeside(const UnitReadings& readings, FoldedSpan name, const UnitReadings& partner);

// A word as typed, folded and read as a name, added units included.
UnitReadings ReadWordWithAdded(std::string_view word);

// A value of one reading's unit in another's of the same category, added
// units by their ratios. Throws ArithmeticError on overflow.
Extended ConvertReading(const UnitReading& from, const UnitReading& to, Extended value);

// The name a reading's unit is written by: an added unit's own name, else
// the listed unit's.
std::string_view WrittenName(const UnitReading& reading);

// The added unit a reading names, else null.
const AddedUnit* AddedUnitOf(const UnitReading& reading);

// The word before the value that picks a unit of its own ("사과"), as the
// table writes it; empty where none does.
std::string_view ContextWordBefore(std::string_view before);

// The value typed in `unit` as a value of the listed unit it is defined by,
// as the window's input box takes it: the typed text shifted where the
// ratio is a power of ten, else the typed text times the ratio in exact
// decimal ("10 ozt" is 311.034768 gram), so that the value is rounded to
// extended once, where the box reads it. A product past the extended
// range stays past it, and the box refuses it as it would the value.
std::string ListedValueText(const AddedUnit& unit, std::string_view input, Extended value, NumberMarks marks);

// A value of the listed unit that defines `unit`, in `unit`. Throws
// ArithmeticError on overflow.
Extended InAddedUnit(const AddedUnit& unit, Extended listedValue);

}  // namespace mevrano::phrasing
