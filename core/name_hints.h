// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Help for a user looking for the name to type: the other names a unit is
// known by, the unit a name the list lacks most likely meant, and the
// categories' English names.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace mevrano {

// The words the phrase reader also takes for the unit, in the alias
// tables' order, without the list's own name.
std::vector<std::string_view> UnitAliases(const Category& category, int index);

// The listed name of the category's unit that a name the list lacks most
// likely means: the unit one of whose other names it is ("lb" for "파운드"),
// else the category's unit whose name is nearest it, when near enough to be
// a slip. Nothing when the category has no such unit.
std::optional<std::string_view> SuggestUnitName(const Category& category, std::string_view typed);

// The category's name in English ("length", "heat flux").
std::string_view EnglishCategoryName(const Category& category);

// The code of the category whose English name the text is, letter case
// ignored and "-" or "_" read as a blank ("Heat-Flux").
std::optional<int> FindCategoryByEnglishName(std::string_view text);

}  // namespace mevrano
