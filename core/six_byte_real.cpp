// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/six_byte_real.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <string>

namespace mevrano {
namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
// Bits of the extended significand that do not fit the six-byte significand.
constexpr int kDroppedBits = 64 - (kFractionBits + 1);

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// The decimal rounded to extended in the given direction.
Extended ReadRounded(const std::string& text, int direction) {
    const int saved = std::fegetround();
    std::fesetround(direction);
    char* end = nullptr;
    const Extended value = strtold_l(text.c_str(), &end, CLocale());
    std::fesetround(saved);
    if (end == text.c_str() || *end != '\0') throw std::invalid_argument("not a decimal: " + text);
    return value;
}

}  // namespace

Extended SixByteReal::ToExtended() const {
    const int e = bytes[0];
    if (e == 0) return 0.0L;
    std::uint64_t word = 0;
    for (int i = 5; i >= 1; --i) word = (word << 8) | bytes[i];
    const bool negative = (word >> kFractionBits) & 1;
    const std::uint64_t significand = (word & ((std::uint64_t{1} << kFractionBits) - 1)) |
                                      (std::uint64_t{1} << kFractionBits);
    const Extended magnitude =
        std::ldexp(static_cast<Extended>(significand), e - kExponentBias - kFractionBits);
    return negative ? -magnitude : magnitude;
}

// Rounding the decimal straight to 40 bits would need big-number arithmetic.
// Instead read it twice: truncated to 64 bits, and rounded up. The truncated
// significand decides the 40-bit rounding except when its dropped bits are
// exactly one half; then the decimal lies above the half if and only if the
// two readings differ, and is a true tie otherwise.
SixByteReal SixByteReal::Nearest(std::string_view decimal) {
    const std::string text(decimal);
    const Extended down = ReadRounded(text, FE_TOWARDZERO);
    const Extended up = ReadRounded(text, FE_UPWARD);
    SixByteReal result;
    if (down == 0 && up == 0) return result;

    const bool negative = std::signbit(down);
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(down), &exponent);  // [0.5, 1)
    const auto significand64 = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    std::uint64_t significand = significand64 >> kDroppedBits;
    const std::uint64_t dropped = significand64 & ((std::uint64_t{1} << kDroppedBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
    const bool exact = (down == up);
    if (dropped > half || (dropped == half && (!exact || (significand & 1)))) ++significand;
    if (significand >> (kFractionBits + 1)) {  // rounded up to the next power of two
        significand >>= 1;
        ++exponent;
    }

    const int biased = exponent - 1 + kExponentBias;
    if (biased < 1 || biased > 255) throw std::range_error("out of six-byte range: " + text);
    std::uint64_t word = significand & ((std::uint64_t{1} << kFractionBits) - 1);
    if (negative) word |= std::uint64_t{1} << kFractionBits;
    result.bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i, word >>= 8) result.bytes[i] = static_cast<std::uint8_t>(word & 0xFF);
    return result;
}

}  // namespace mevrano
