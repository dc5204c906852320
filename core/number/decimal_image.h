// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 18 significant decimal digits of an extended value, correctly rounded
// (ties to even): the starting point of every number the program writes.
#pragma once

#include <cstdint>

#include "core/number/backend.h"
#include "core/number/extended.h"

namespace mevrano {

// For a normal (finite, non-zero, not subnormal) value. Multiplies the
// significand by a 128-bit power of ten and rounds; when the result lies too
// close to a half to decide, asks the backend (ExactEighteenDigits).
EighteenDigits FastEighteenDigits(Extended value);
// The same for a value already taken apart into its fields.
EighteenDigits FastEighteenDigits(ExtendedFields fields);

}  // namespace mevrano
