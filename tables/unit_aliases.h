// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words people type for units, beside the names the unit lists show:
// symbols, spellings, plurals and Korean readings, one block per category.
// Also the units a phrase without a target is answered in, and the order in
// which the readings of a name that belongs to several categories are given.
#pragma once

#include <span>
#include <string_view>

namespace mevrano {

// Whether letter case tells this spelling from another unit's ("mA" and
// "MA", "T" and "t"). Blanks inside a name never matter.
enum class LetterCase : unsigned char { Ignored, Matters };

struct UnitAlias {
    std::string_view text;  // as typed (UTF-8)
    std::string_view unit;  // the unit's name in its category's table
    LetterCase letterCase = LetterCase::Ignored;
};

struct CategoryWords {
    int code;  // the category's code, 1 to 39
    std::span<const UnitAlias> aliases;
    // Aliases shared with another category that lists units of the same
    // names (specific heat and entropy, kinematic viscosity and diffusivity).
    std::span<const UnitAlias> sharedAliases;
    // The units a phrase without a target is answered in, best first, at
    // most eight; the phrase's own unit is left out.
    std::span<const std::string_view> defaultTargets;
};

extern const CategoryWords UnitAliasBlocks[39];  // in code order

// Category codes, most common first: the order in which the readings of a
// name that several categories know are answered when nothing decides.
extern const int ReadingOrder[39];

}  // namespace mevrano
