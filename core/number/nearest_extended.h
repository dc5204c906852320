// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The extended value nearest to a decimal, the last step of reading every
// number: two fast exact paths that settle nearly every decimal, and the
// backend's exact reading (ExactNearestExtended) for the rest. Both give the
// same value for every input. The fast paths rely on the machine rounding
// to nearest (RoundsToNearestExtended, checked by a test).
#pragma once

#include <optional>

#include "core/number/backend.h"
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

}  // namespace mevrano
