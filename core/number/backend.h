// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an arithmetic backend supplies: the exact conversions between the
// extended format and decimal, which the fast paths are checked against
// and fall back on, and whether the machine rounds as they assume. The
// build picks one file per backend: backend_x87.cpp, where Extended is the
// x87's long double and the C library reads and writes it exactly, or
// backend_soft.cpp, where Extended is SoftExtended and our own big-integer
// arithmetic does it.
#pragma once

#include <cstdint>
#include <string>

#include "core/number/extended.h"

namespace mevrano {

// The significant decimal digits of every number the program writes.
inline constexpr int kImageDigits = 18;

struct EighteenDigits {
    std::uint64_t digits;  // 10^17 <= digits < 10^18
    int exponent;  // 10^(exponent-1) <= |value| < 10^exponent
};

// integer·10^power rounded to nearest, ties to even, for a whole number
// `integer` >= 1, by an exact reading: strtold_l in the C locale on the
// exact decimal text on the x87, big-integer arithmetic elsewhere.
Extended ExactNearestExtended(Extended integer, long power);

// The 18 significant digits of a normal value, correctly rounded (ties to
// even), by an exact conversion: the C++ library's on the x87, big-integer
// arithmetic elsewhere.
EighteenDigits ExactEighteenDigits(Extended value);

// Whether extended arithmetic rounds every operation to nearest and to the
// full 64-bit significand: on the x87, as glibc sets its control word at
// start-up on x86-64; SoftExtended by construction. The fast paths rely on
// it, and so does all the program's arithmetic: the test
// NearestExtended.RoundsToNearestExtended checks it on every machine the
// suites run on.
bool RoundsToNearestExtended();

// The shortest text that reads back as the same value, written plainly or
// with an exponent ("1e+30"), whichever is shorter: as std::to_chars writes
// an x87 long double. For texts that are read again: the phrases hand the
// window a value they worked out as its text.
std::string ShortestText(Extended value);

// The value to `digits` significant digits, as printf's "%.<digits>Lg"
// writes an x87 long double.
std::string GeneralText(Extended value, int digits);

}  // namespace mevrano
