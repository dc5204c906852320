// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number/decimal_image.h"

#include "core/number/format.h"
#include "core/number/powers_of_ten.h"

namespace mevrano {
namespace {

constexpr std::uint64_t kLowestImage = 100'000'000'000'000'000u;  // 10^17
constexpr std::uint64_t kImageLimit = 1'000'000'000'000'000'000u;  // 10^18

// 192 bits, words[0] the lowest.
struct Uint192 {
    std::uint64_t words[3];

    // The 64 bits from bit `position` up, 0 < position <= 128.
    std::uint64_t BitsFrom(int position) const {
        const int word = position / 64, offset = position % 64;
        const std::uint64_t above = word + 1 < 3 ? words[word + 1] : 0;
        if (offset == 0) return words[word];
        return (words[word] >> offset) | (above << (64 - offset));
    }
};

// The top 128 bits of significand × (high·2^64 + low).
Uint128 TopOfProduct(std::uint64_t significand, const Power128& power) {
    const Uint128 low = Uint128{significand} * power.low;
    const Uint128 high = Uint128{significand} * power.high;
    return high + (low >> 64);
}

Uint192 Times(Uint128 a, std::uint64_t b) {
    const Uint128 low = Uint128{static_cast<std::uint64_t>(a)} * b;
    const Uint128 high = Uint128{static_cast<std::uint64_t>(a >> 64)} * b + (low >> 64);
    return {
        {static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high), static_cast<std::uint64_t>(high >> 64)}};
}

// |value|·10^k as a whole part and a 64-bit fraction, with an error below
// two units of the fraction; |value|·10^k must lie below 2^64.
struct Scaled {
    std::uint64_t whole;
    std::uint64_t fraction;
};
Scaled TimesPowerOfTen(ExtendedFields fields, int k) {
    const auto [step, remainder] = SplitPowerOfTen(k);
    const Power128& power = PowerOfTenStep(step);
    const Uint192 product = Times(TopOfProduct(fields.significand, power), kSmallPowersOfTen[remainder]);
    const int shift = -(power.binaryExponent + 64 + fields.BinaryExponent());
    return {product.BitsFrom(shift), product.BitsFrom(shift - 64)};
}

// Fractions this close to a half, in units of 2^-64, go the exact way: the
// scaled value may be off by two units, and an exact half needs ties to even.
constexpr std::uint64_t kTooCloseToCall = 256;
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

}  // namespace

EighteenDigits FastEighteenDigits(Extended value) { return FastEighteenDigits(FieldsOf(value)); }

EighteenDigits FastEighteenDigits(ExtendedFields fields) {
    // |value| lies in [2^x, 2^(x+1)), so |value|·10^k in [10^17, 2·10^18):
    // one digit too many at most, which a second scaling takes away.
    int k = kImageDigits - 1 - FloorLog10OfPowerOfTwo(fields.BinaryExponent() + 63);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Scaled scaled = TimesPowerOfTen(fields, k);
        if (scaled.whole >= kImageLimit) {
            --k;
            continue;
        }
        if (scaled.whole < kLowestImage) {
            ++k;
            continue;
        }
        const std::uint64_t distance = scaled.fraction > kHalf ? scaled.fraction - kHalf : kHalf - scaled.fraction;
        if (distance <= kTooCloseToCall) break;
        const bool up = scaled.fraction > kHalf;
        if (up && scaled.whole == kImageLimit - 1) return {kLowestImage, kImageDigits - k + 1};
        return {scaled.whole + (up ? 1 : 0), kImageDigits - k};
    }
    return ExactEighteenDigits(FromFields(fields));
}

}  // namespace mevrano
