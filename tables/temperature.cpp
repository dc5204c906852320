// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Temperature: names only; the scales convert by formula, not by factor.

#include "tables/unit_tables.h"

namespace mevrano {

// Temperature, code 15, BtnTemp "온도".
const UnitRow TempUnits[4] = {
    {"섭씨[C]", ""},  // 0 Celsius
    {"화씨[F]", ""},  // 1 Fahrenheit
    {"절대[K]", ""},  // 2 kelvin
    {"랭킨[R]", ""},  // 3 Rankine
};

}  // namespace mevrano
