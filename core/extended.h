// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one number type of the program: the x87 80-bit extended format.
#pragma once

#include <limits>

namespace mevrano {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "subnormal results must survive, not be flushed to zero");

}  // namespace mevrano
