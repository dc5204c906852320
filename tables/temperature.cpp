// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Temperature: names only; the scales convert by formula, not by factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Temperature, code 15, BtnTemp "온도".
const UnitRow TempUnits[4] = {
    {"섭씨[C]", ""},  // 0 Celsius
    {"화씨[F]", ""},  // 1 Fahrenheit
    {"절대[K]", ""},  // 2 kelvin
    {"랭킨[R]", ""},  // 3 Rankine
};

// Temperature, code 15.
constexpr UnitAlias TempAliases[] = {
    {"C", "섭씨[C]"}, {"°C", "섭씨[C]"}, {"degC", "섭씨[C]"}, {"deg C", "섭씨[C]"},
    {"degree C", "섭씨[C]"}, {"degrees C", "섭씨[C]"}, {"celsius", "섭씨[C]"},
    {"degree celsius", "섭씨[C]"}, {"degrees celsius", "섭씨[C]"}, {"centigrade", "섭씨[C]"},
    {"섭씨", "섭씨[C]"}, {"섭씨온도", "섭씨[C]"}, {"도씨", "섭씨[C]"}, {"°", "섭씨[C]"},
    {"도", "섭씨[C]"},
    {"F", "화씨[F]"}, {"°F", "화씨[F]"}, {"degF", "화씨[F]"}, {"deg F", "화씨[F]"},
    {"degree F", "화씨[F]"}, {"degrees F", "화씨[F]"}, {"fahrenheit", "화씨[F]"},
    {"degree fahrenheit", "화씨[F]"}, {"degrees fahrenheit", "화씨[F]"}, {"화씨", "화씨[F]"},
    {"화씨온도", "화씨[F]"},
    {"K", "절대[K]", Exact}, {"°K", "절대[K]"}, {"kelvin", "절대[K]"}, {"kelvins", "절대[K]"},
    {"켈빈", "절대[K]"}, {"절대온도", "절대[K]"},
    {"R", "랭킨[R]", Exact}, {"°R", "랭킨[R]"}, {"degR", "랭킨[R]"}, {"rankine", "랭킨[R]"},
    {"랭킨", "랭킨[R]"},
};
constexpr std::string_view TempDefaults[] = {"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"};
extern const CategoryWords TempWords = {15, TempAliases, {}, TempDefaults};

}  // namespace mevrano
