// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit catalogue: 39 categories, each with its button, caption, title,
// units in list order and conversion kind. Constant for the program's life.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/number/extended.h"
#include "core/six_byte_real.h"
#include "tables/unit_row.h"

namespace mevrano {

enum class ConversionKind { Factor, Temperature };

struct Category {
    int code;  // 1 to 39
    std::string_view button;  // the window's button for it, e.g. "BtnLength"
    std::string_view caption;  // the button's text
    std::string_view title;  // what the title label shows
    std::span<const UnitRow> units;  // list order
    ConversionKind kind;

    int HighestIndex() const { return static_cast<int>(units.size()) - 1; }
};

inline constexpr int kCategoryCount = 39;
inline constexpr int kStartCategory = 1;  // length

// All categories in code order.
std::span<const Category> Categories();

// Throws std::out_of_range for a code outside 1 to 39.
const Category& CategoryByCode(int code);

// The category whose caption is exactly the text.
std::optional<int> FindCategoryCode(std::string_view caption);

// The index of the unit with exactly that name.
std::optional<int> FindUnitIndex(const Category& category, std::string_view name);

// The stored factor of a unit of a factor category, and its exact extended
// value. Throw std::out_of_range for an index outside the table and
// std::logic_error for the temperature category.
SixByteReal StoredFactor(const Category& category, int index);
Extended Factor(const Category& category, int index);

}  // namespace mevrano
