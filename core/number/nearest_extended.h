// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The extended value nearest to a decimal, the last step of reading every
// number: two fast exact paths that settle nearly every decimal, and the C
// library's correctly rounded reading for the rest. Both give the same value
// for every input.
#pragma once

#include <optional>

#include "core/number/extended.h"

namespace mevrano {

// integer·10^power rounded to nearest, ties to even, for a whole number
// `integer` >= 1 (any finite extended whole number). Infinity where that
// passes the largest finite value; the subnormal value or zero below the
// normal range.
Extended NearestExtended(Extended integer, long power);

// The same value by the fast paths alone; nothing where they cannot tell
// the rounding (too close to a half) or the result falls below the normal
// range.
std::optional<Extended> FastNearestExtended(Extended integer, long power);

// The same value by an exact reading: strtold_l in the C locale on the
// exact decimal text of integer·10^power where Extended is the x87's, our
// own big-integer arithmetic elsewhere. Slower, and the reference the fast
// paths are checked against.
Extended ExactNearestExtended(Extended integer, long power);

// Whether extended arithmetic rounds every operation to nearest and to the
// full 64-bit significand: on the x87, as glibc sets its control word at
// start-up on x86-64. The fast paths rely on it, and so does all the
// program's arithmetic.
bool RoundsToNearestExtended();

}  // namespace mevrano
