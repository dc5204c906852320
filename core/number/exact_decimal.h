// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact conversions between decimal and binary by big-integer arithmetic:
// slow, but right for every input, with no help from the C library or the
// hardware. The fast readers and writers fall back on them where they
// cannot tell a rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/number/decimal_image.h"
#include "core/number/extended.h"
#include "core/number/format.h"

namespace mevrano {

// significand·2^binaryExponent·10^power rounded once to the extended format,
// to nearest, ties to even: infinity past the largest finite value, the
// subnormal value or zero below the normal range.
ExtendedFields NearestExtendedFields(std::uint64_t significand, int binaryExponent, long power);
// digits·10^power rounded so, for decimals of up to 38 digits.
ExtendedFields NearestExtendedFieldsOfDecimal(Uint128 digits, long power);

// A decimal's first 64 bits, toward zero: |decimal| = (significand + a
// fraction)·2^binaryExponent, the significand's top bit set, and `exact`
// when that fraction is 0.
struct TruncatedBinary {
    std::uint64_t significand;
    long binaryExponent;
    bool exact;
    bool negative;
};
// For "[+-]digits[.digits][e[+-]digits]"; nothing for any other text. Zero
// has significand 0.
std::optional<TruncatedBinary> TruncatedBinaryOfDecimal(std::string_view text);

// The `count` (1 to 37) correctly rounded significant digits (ties to even)
// of a finite, non-zero value, subnormals included:
// 10^(count-1) <= digits < 10^count and 10^(exponent-1) <= |value| < 10^exponent
// after rounding.
struct RoundedDigits {
    Uint128 digits;
    int exponent;
};
RoundedDigits ExactDigitsOfFields(ExtendedFields fields, int count);

// The 18 correctly rounded significant digits (ties to even) of a finite,
// non-zero value, subnormals included.
EighteenDigits ExactEighteenDigitsOfFields(ExtendedFields fields);

}  // namespace mevrano
