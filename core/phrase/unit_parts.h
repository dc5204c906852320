// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A value given in two or three units of one quantity: "6 ft 1 in",
// "6'1\"", "2 lb 3 oz", "1시간 15분", "6 ft 1" (the customary second unit),
// "2 km 300 m 20 cm".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/catalogue.h"
#include "core/number/extended.h"
#include "core/number_marks.h"

namespace mevrano::phrasing {

struct UnitParts {
    Extended value;  // the parts added, in the last unit
    std::string_view unit;  // the last unit's name: its list name, or an added unit's own
    const Category* quantity;  // the parts', which the name may not tell ("분")
    std::size_t end;  // of the last part in the text after the number
};

// The further parts after a number `first` and the text that follows it,
// the parts added in extended precision; nothing where there is no second part.
std::optional<UnitParts> ReadUnitParts(std::string_view first, std::string_view rest, NumberMarks marks);

}  // namespace mevrano::phrasing
