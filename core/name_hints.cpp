// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_hints.h"

#include "core/unit_names.h"
#include "tables/category_names.h"
#include "tables/unit_aliases.h"

namespace mevrano {
namespace {

// Answers lookups of unit and category names from static tables and the shared name index. The
// tables hold one entry per category at code - 1, so codes count from 1. A suggestion first takes
// the index's reading of the typed text, then its nearest name. English category names are matched
// through a folding that touches the typed side alone.
char FoldedForCategory(char c) {
    if (c == '-' || c == '_') return ' ';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// The table's name is not folded, so it must be in lower case with blanks: "Heat-Flux" folds to
// "heat flux" and matches. Folding keeps the length, so sizes can be compared first.
bool SameEnglishName(std::string_view typed, std::string_view name) {
    if (typed.size() != name.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (FoldedForCategory(typed[i]) != name[i]) return false;
    return true;
}

void AppendAliasesOf(std::span<const UnitAlias> aliases, std::string_view unit, std::vector<std::string_view>& found) {
    for (const UnitAlias& alias : aliases)
        if (alias.unit == unit && alias.text != unit) found.push_back(alias.text);
}

}  // namespace

std::vector<std::string_view> UnitAliases(const Category& category, int index) {
    const CategoryWords& words = UnitAliasBlocks()[category.code - 1];
    const std::string_view unit = category.units[static_cast<std::size_t>(index)].name;
    std::vector<std::string_view> found;
    AppendAliasesOf(words.aliases, unit, found);
    AppendAliasesOf(words.sharedAliases, unit, found);
    return found;
}

std::optional<std::string_view> SuggestUnitName(const Category& category, std::string_view typed) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    // Categories are compared by address, so a copied Category finds no reading here. The first
    // reading in this category wins.
    for (const UnitReading& reading : index.Read(typed))
        if (reading.category == &category) return category.units[static_cast<std::size_t>(reading.index)].name;
    // The nearest name over all categories is a hint only where this
    // category lists it; another category's unit would mislead.
    if (const auto nearest = index.Nearest(typed); nearest && FindUnitIndex(category, *nearest)) return nearest;
    return std::nullopt;
}

std::string_view EnglishCategoryName(const Category& category) { return CategoryEnglishNames[category.code - 1]; }

// Returns the code, not the table position: a match at position 0 gives 1.
std::optional<int> FindCategoryByEnglishName(std::string_view text) {
    for (int code = 1; code <= kCategoryCount; ++code)
        if (SameEnglishName(text, CategoryEnglishNames[code - 1])) return code;
    return std::nullopt;
}

}  // namespace mevrano
