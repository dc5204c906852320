// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The units a phrase reads that the unit lists lack, as a listing shows
// them: each with its definition by a listed unit and its source.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace mevrano {

struct AddedUnitDefinition {
    std::string name;  // as answers show it: "치(1/10 자)"
    const Category* category;  // of the listed unit it is defined by
    std::string_view unit;  // that unit, by its list name
    std::string_view ratio;  // how many of it one is, exact decimal text
    std::vector<std::string_view> spellings;  // what a phrase may type
    std::string condition;  // when it is read, where not by its spellings alone
    std::string_view source;
};

// In the order the reader gives readings of one name.
std::vector<AddedUnitDefinition> AddedUnitDefinitions();

}  // namespace mevrano
