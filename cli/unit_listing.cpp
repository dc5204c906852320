// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/unit_listing.h"

#include <ostream>

#include "cli/converter_cli.h"
#include "core/name_hints.h"
#include "core/phrase/added_unit_list.h"

namespace mevrano::cli {

// Writes the catalogue and the added units as tab-separated rows, and turns a typed word into the
// category to list. The full name list is built from the same row writers that serve single
// listings, so a change to a row's columns shows in both. Nothing is kept between calls, and no
// write is checked here: a caller that must know whether the output arrived has to test the stream
// afterwards.
void ListCategories(std::ostream& out) {
    for (const Category& category : Categories())
        out << category.code << '\t' << category.caption << '\t' << category.units.size() << '\n';
}

void ListUnits(const Category& category, std::ostream& out) {
    for (std::size_t i = 0; i < category.units.size(); ++i) {
        // The index is the unit's position in the table, from 0, so reordering a table changes
        // what users must type.
        out << i << '\t' << category.units[i].name << '\t';
        // Empty before the first alias and ", " from then on: two aliases a and b print as "a, b",
        // with no comma left over at either end.
        const char* separator = "";
        for (const std::string_view alias : UnitAliases(category, static_cast<int>(i))) {
            out << separator << alias;
            separator = ", ";
        }
        out << '\n';
    }
}

void ListAddedUnits(std::ostream& out) {
    for (const AddedUnitDefinition& unit : AddedUnitDefinitions()) {
        // The ratio and its unit share one field with a blank between them. The category pointer
        // is followed without a test, so each definition must have one.
        out << unit.name << '\t' << unit.category->caption << '\t' << unit.ratio << ' ' << unit.unit << '\t';
        const char* separator = "";
        for (const std::string_view spelling : unit.spellings) {
            out << separator << spelling;
            separator = ", ";
        }
        // The tab before the condition is written even when there is no condition, so each row has
        // six fields.
        out << '\t' << unit.source << '\t' << unit.condition << '\n';
    }
}

// The first form takes only codes and captions; a listing changes nothing,
// so it may take the English names as well.
const Category& ResolveListedCategory(std::string_view argument) {
    // English names are tried first, so a word that is one never reaches ResolveCategory.
    if (const auto code = FindCategoryByEnglishName(argument)) return CategoryByCode(*code);
    try {
        return ResolveCategory(argument);
    } catch (const UsageError&) {
        // Replaces the message of ResolveCategory, since this listing also takes English names.
        // Other exceptions pass through unchanged.
        throw UsageError("unknown category ", argument, " (a code 1 to 39, a caption or an English name; see --list)");
    }
}

void WriteUnitNameList(std::ostream& out) {
    // This text describes the columns ListUnits writes, and the second one below those of
    // ListAddedUnits; change them together.
    out << "Mevrano: the names of the units\n"
           "\n"
           "For each category: its code, caption and English name, any of which\n"
           "`mevrano-convert --list` takes; then one line a unit, tab-separated: its\n"
           "index, its name as the window lists it (what the first form of\n"
           "mevrano-convert and --batch take, besides the index), and the other names a\n"
           "phrase may use for it. In phrases letter case matters only where it tells\n"
           "units apart, and blanks inside a name never do. The same lines come from\n"
           "`mevrano-convert --list CATEGORY`.\n";
    for (const Category& category : Categories()) {
        // The leading newline puts a blank line before each heading, the first one included.
        out << "\n" << category.code << ' ' << category.caption << " (" << EnglishCategoryName(category) << ")\n";
        ListUnits(category, out);
    }
    out << "\n"
           "Units the lists lack\n"
           "\n"
           "Phrases also read these units, which are not part of the 1998 lists. Each is\n"
           "defined exactly by a listed unit, and the window shows it through that unit.\n"
           "One line a unit, tab-separated: its name with its variant, its category, its\n"
           "definition, the names a phrase may use, its source and, for some, when it is\n"
           "read. The same lines come from `mevrano-convert --list extra`.\n"
           "\n";
    ListAddedUnits(out);
}

}  // namespace mevrano::cli
