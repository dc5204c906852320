// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Powers of ten for the way between decimal and binary, in both directions:
// 10^(20q) to 128 bits for q = -250 to 250, and the exact 10^r below 10^20.
// Together they give any 10^k with |k| up to 5000 to 128 bits, which covers
// the decimal exponent of every extended value.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

namespace mevrano {

// 10^(kPowerStep·q) ≈ (high·2^64 + low)·2^binaryExponent with the top bit
// of high set, rounded to nearest: off by at most half a unit of `low`.
struct Power128 {
    std::uint64_t high;
    std::uint64_t low;
    int binaryExponent;

    Uint128 Significand() const { return (Uint128{high} << 64) | low; }
};

inline constexpr int kPowerStep = 20;
inline constexpr int kLowestStep = -250;
inline constexpr int kHighestStep = 250;

inline constexpr Power128 kPowersOfTenBySteps[] = {
#include "core/number/format.h"
#include "core/number/powers_of_ten.inc"
};
static_assert(std::size(kPowersOfTenBySteps) == kHighestStep - kLowestStep + 1, "the table holds q = -250 to 250");

// 10^r for r < 20, exact: 10^19 < 2^64.
inline constexpr std::array<std::uint64_t, kPowerStep> kSmallPowersOfTen = [] {
    std::array<std::uint64_t, kPowerStep> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// 10^k = 10^(kPowerStep·step) · 10^remainder, 0 <= remainder < kPowerStep.
struct SplitPower {
    long step;
    int remainder;
};
constexpr SplitPower SplitPowerOfTen(long k) {
    const long step = (k >= 0 ? k : k - (kPowerStep - 1)) / kPowerStep;  // floor
    return {step, static_cast<int>(k - step * kPowerStep)};
}

constexpr bool HasStep(long step) { return step >= kLowestStep && step <= kHighestStep; }

constexpr const Power128& PowerOfTenStep(long step) { return kPowersOfTenBySteps[step - kLowestStep]; }

}  // namespace mevrano
