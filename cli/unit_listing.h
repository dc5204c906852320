// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists --list prints and the unit name list installed with the
// documentation: what a user may type for each category and unit.
#pragma once

#include <iosfwd>
#include <string_view>

#include "core/catalogue.h"

namespace mevrano::cli {

// One line a category: code, caption and unit count, tab-separated.
void ListCategories(std::ostream& out);

// One line a unit: index, name as listed and the other names a phrase may
// use for it (", " between them; the field is empty when it has none).
void ListUnits(const Category& category, std::ostream& out);

// The word --list takes for the units phrases read that the lists lack.
inline constexpr std::string_view kAddedUnitsListName = "extra";

// One line a unit the lists lack, tab-separated: its name with its variant,
// the caption of its category, its definition by a listed unit ("0.1 자"),
// the names a phrase may use for it, its source and, where it is read only
// so, when it is read.
void ListAddedUnits(std::ostream& out);

// A code, a caption or the category's English name ("length"). Throws
// UsageError.
const Category& ResolveListedCategory(std::string_view argument);

// Every category's units, each under a heading with its code, caption and
// English name, after a few lines that say what the columns are.
void WriteUnitNameList(std::ostream& out);

}  // namespace mevrano::cli
