// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 18 significant decimal digits of an extended value, correctly rounded
// (ties to even): the starting point of every number the program writes.
#pragma once

#include <cstdint>

#include "core/number/extended.h"

namespace mevrano {

inline constexpr int kImageDigits = 18;

struct EighteenDigits {
    std::uint64_t digits;  // 10^17 <= digits < 10^18
    int exponent;          // 10^(exponent-1) <= |value| < 10^exponent
};

// For a normal (finite, non-zero, not subnormal) value. Multiplies the
// significand by a 128-bit power of ten and rounds; when the result lies too
// close to a half to decide, asks ExactEighteenDigits.
EighteenDigits FastEighteenDigits(Extended value);
// The same for a value already taken apart into its fields.
EighteenDigits FastEighteenDigits(ExtendedFields fields);

// The same digits by an exact conversion: the C++ library's where Extended
// is the x87's, our own big-integer arithmetic elsewhere. Slower, and the
// reference the fast path is checked against.
EighteenDigits ExactEighteenDigits(Extended value);

}  // namespace mevrano
