// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One row of a unit table.
#pragma once

#include <string_view>

namespace mevrano {

struct UnitRow {
    std::string_view name;    // exactly as the unit lists show it (UTF-8)
    std::string_view factor;  // decimal notation; empty for temperature
};

}  // namespace mevrano
