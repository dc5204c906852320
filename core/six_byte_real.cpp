// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/six_byte_real.h"

#include <stdexcept>
#include <string>

#include "core/number/exact_decimal.h"

namespace mevrano {
namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
// Bits of the extended significand that do not fit the six-byte significand.
constexpr int kDroppedBits = 64 - (kFractionBits + 1);

}  // namespace

Extended SixByteReal::ToExtended() const {
    const int e = bytes[0];
    if (e == 0) return Extended(0);
    std::uint64_t word = 0;
    for (int i = 5; i >= 1; --i) word = (word << 8) | bytes[i];
    const bool negative = (word >> kFractionBits) & 1;
    const std::uint64_t significand =
        (word & ((std::uint64_t{1} << kFractionBits) - 1)) | (std::uint64_t{1} << kFractionBits);
    const Extended magnitude = ScaleByPowerOfTwo(static_cast<Extended>(significand), e - kExponentBias - kFractionBits);
    return negative ? -magnitude : magnitude;
}

// The decimal's first 64 bits, toward zero, and whether any are left
// decide the rounding to 40 bits; where the dropped 24 bits are exactly one
// half, a decimal with more bits lies above the half, and is a true tie
// otherwise.
SixByteReal SixByteReal::Nearest(std::string_view decimal) {
    const std::optional<TruncatedBinary> binary = TruncatedBinaryOfDecimal(decimal);
    if (!binary) throw std::invalid_argument("not a decimal: " + std::string(decimal));
    SixByteReal result;
    if (binary->significand == 0) return result;

    const bool negative = binary->negative;
    long exponent = binary->binaryExponent + 64;  // |decimal| in [2^(exponent-1), 2^exponent)
    const std::uint64_t significand64 = binary->significand;
    std::uint64_t significand = significand64 >> kDroppedBits;
    const std::uint64_t dropped = significand64 & ((std::uint64_t{1} << kDroppedBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
    const bool exact = binary->exact;
    if (dropped > half || (dropped == half && (!exact || (significand & 1)))) ++significand;
    if (significand >> (kFractionBits + 1)) {  // rounded up to the next power of two
        significand >>= 1;
        ++exponent;
    }

    const long biased = exponent - 1 + kExponentBias;
    if (biased < 1 || biased > 255) throw std::range_error("out of six-byte range: " + std::string(decimal));
    std::uint64_t word = significand & ((std::uint64_t{1} << kFractionBits) - 1);
    if (negative) word |= std::uint64_t{1} << kFractionBits;
    result.bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i, word >>= 8) result.bytes[i] = static_cast<std::uint8_t>(word & 0xFF);
    return result;
}

}  // namespace mevrano
