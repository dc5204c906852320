// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/sign_variants.h"

#include <algorithm>
#include <iterator>

namespace mevrano {
namespace {

// Signs typed for the same thing, read as one; sorted by code. The squared
// unit signs (U+3380 on) are what Korean input methods offer for units.
constexpr SignVariant kSignVariants[] = {
    {0x00B2, "2"}, {0x00B3, "3"}, {0x00B5, "μ"}, {0x00B7, "."}, {0x00BA, "°"},
    {0x02DA, "°"}, {0x2019, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x2022, "."},
    {0x2032, "'"}, {0x2033, "\""}, {0x2044, "/"}, {0x2103, "°C"}, {0x2109, "°F"},
    {0x2113, "l"}, {0x212B, "Å"}, {0x2212, "-"}, {0x2215, "/"}, {0x2219, "."},
    {0x22C5, "."},
    {0x3382, "μA"}, {0x3383, "mA"}, {0x3388, "cal"}, {0x3389, "kcal"}, {0x338A, "pF"},
    {0x338C, "μF"}, {0x338D, "μg"}, {0x338E, "mg"}, {0x338F, "kg"}, {0x3390, "Hz"},
    {0x3391, "kHz"}, {0x3392, "MHz"}, {0x3396, "ml"}, {0x3397, "dl"}, {0x3399, "fm"},
    {0x339A, "nm"}, {0x339B, "μm"}, {0x339C, "mm"}, {0x339D, "cm"}, {0x339E, "km"},
    {0x339F, "mm2"}, {0x33A0, "cm2"}, {0x33A1, "m2"}, {0x33A2, "km2"}, {0x33A4, "cm3"},
    {0x33A5, "m3"}, {0x33A7, "m/s"}, {0x33A9, "Pa"}, {0x33AA, "kPa"}, {0x33AB, "MPa"},
    {0x33AD, "rad"}, {0x33AE, "rad/s"}, {0x33B0, "ps"}, {0x33B1, "ns"}, {0x33B2, "μs"},
    {0x33B3, "ms"}, {0x33BD, "mW"}, {0x33BE, "kW"}, {0x33BF, "MW"}, {0x33C4, "cc"},
    {0x33CA, "ha"}, {0x33CE, "km"}, {0x33CF, "kt"}, {0x33D3, "lx"}, {0x33D5, "mil"},
};
static_assert(std::is_sorted(std::begin(kSignVariants), std::end(kSignVariants),
                             [](const SignVariant& a, const SignVariant& b) { return a.code < b.code; }),
              "sorted by code, for the binary search");

}  // namespace

const std::span<const SignVariant> SignVariants = kSignVariants;

}  // namespace mevrano
