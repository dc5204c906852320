// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words people type for units, beside the names the unit lists show:
// symbols, spellings, plurals and Korean readings, one block per category,
// each in the table file beside that category's rows.
// Also the units a phrase without a target is answered in, and the order in
// which the readings of a name that belongs to several categories are given.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace mevrano {

// Whether letter case tells this spelling from another unit's ("mA" and
// "MA", "T" and "t"). Blanks inside a name never matter.
enum class LetterCase : unsigned char { Ignored, Matters };

// A row's mark for a spelling whose letter case matters.
inline constexpr LetterCase Exact = LetterCase::Matters;

// A row is {what is typed, the unit's name in the list}; rows marked Exact
// match only in that letter case. Matching ignores blanks inside a name and
// reads "²"/"^2" as "2", "³"/"^3" as "3", "µ" as "μ", "℃" as "°C", "·" as
// ".", full-width letters and the squared unit signs (㎡, ㎏, ㎞ ...) as
// their plain spelling, so those variants need no rows of their own. The
// list's own name always reads as its unit and needs no row either, unless
// its case matters.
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

// Each category's words, beside its rows in the table files.
extern const CategoryWords LengthWords;  // 1
extern const CategoryWords AreaWords;  // 2
extern const CategoryWords VolumeWords;  // 3
extern const CategoryWords FlowWords;  // 4
extern const CategoryWords TimeWords;  // 5
extern const CategoryWords VelWords;  // 6
extern const CategoryWords MassWords;  // 7
extern const CategoryWords DensityWords;  // 8
extern const CategoryWords ForceWords;  // 9
extern const CategoryWords EnergyWords;  // 10
extern const CategoryWords PowerWords;  // 11
extern const CategoryWords PressureWords;  // 12
extern const CategoryWords AngleWords;  // 13
extern const CategoryWords LightWords;  // 14
extern const CategoryWords TempWords;  // 15
extern const CategoryWords TempVelWords;  // 16
extern const CategoryWords TempXferWords;  // 17
extern const CategoryWords TempGenWords;  // 18
extern const CategoryWords TempGivWords;  // 19
extern const CategoryWords AngleSpeedWords;  // 20
extern const CategoryWords ViscosityWords;  // 21
extern const CategoryWords KinViscoWords;  // 22
extern const CategoryWords TorqueWords;  // 23
extern const CategoryWords SWeightWords;  // 24
extern const CategoryWords STensionWords;  // 25
extern const CategoryWords SVolumeWords;  // 26
extern const CategoryWords SHeatWords;  // 27
extern const CategoryWords MFlowWords;  // 28
extern const CategoryWords EnthalphyWords;  // 29
extern const CategoryWords EntrophyWords;  // 30
extern const CategoryWords DiffusWords;  // 31
extern const CategoryWords HeatCapWords;  // 32
extern const CategoryWords MagFluxWords;  // 33
extern const CategoryWords CapacitanceWords;  // 34
extern const CategoryWords ChargeWords;  // 35
extern const CategoryWords AmpereWords;  // 36
extern const CategoryWords VoltWords;  // 37
extern const CategoryWords InductWords;  // 38
extern const CategoryWords MagFldWords;  // 39

// Aliases two categories share, in the file of the first.
extern const UnitAlias AreaPerTimeAliases[8];         // 22 and 31
extern const UnitAlias PerKilogramDegreeAliases[17];  // 27 and 30

// The words of every category, in code order.
const std::array<CategoryWords, 39>& UnitAliasBlocks();

// Category codes, most common first: the order in which the readings of a
// name that several categories know are answered when nothing decides.
extern const int ReadingOrder[39];

}  // namespace mevrano
