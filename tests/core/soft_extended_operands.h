// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Operands for comparing SoftExtended with the x87, chosen as the hard
// cases come: every exponent band from the subnormals to the largest finite
// values, zeros, infinities and NaNs; significands of all ones, of one bit,
// of runs and of few bits (whose sums and products land on halves); and
// second operands placed near the first, where sums cancel or tie.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/number/soft_extended.h"

namespace mevrano::soft_extended_operands {

enum Band { kZero, kSubnormal, kLowest, kLow, kMiddle, kHigh, kHighest, kInfinite, kNan, kBandCount };
inline constexpr std::array<std::string_view, kBandCount> kBandNames = {
    "zero", "subnormal", "lowest normal", "low", "around one", "high", "highest finite", "infinity", "NaN"};

// splitmix64: fast, and the same sequence everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

struct Operand {
    SoftExtended value;
    Band band;
};

inline std::uint64_t Significand(Random& random) {
    const std::uint64_t r = random.Next();
    switch (random.Below(6)) {
        case 0: return r;
        case 1: return ~std::uint64_t{0} << random.Below(64);                     // ones on top
        case 2: return std::uint64_t{1} << random.Below(64);                      // one bit
        case 3: return r & random.Next() & random.Next() & random.Next();         // few bits
        case 4: return ~(std::uint64_t{1} << random.Below(64));                   // one zero
        default: {                                                                 // a run of ones
            const int length = 1 + random.Below(64), start = random.Below(64);
            return std::rotl(length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1, start);
        }
    }
}

inline int BandExponent(Random& random, Band band) {
    switch (band) {
        case kLowest: return 1 + random.Below(66);
        case kLow: return 1 + random.Below(16383);
        case kMiddle: return 16383 - 70 + random.Below(141);
        case kHigh: return 16383 + random.Below(16383);
        default: return 0x7FFE - random.Below(66);  // kHighest
    }
}

inline Operand MakeOperand(Random& random, Band band) {
    const std::uint16_t sign = (random.Next() & 1) != 0 ? 0x8000 : 0;
    switch (band) {
        case kZero: return {SoftExtended::FromBits(0, sign), band};
        case kSubnormal: {
            std::uint64_t s = Significand(random) >> 1;
            if (s == 0) s = 1;
            return {SoftExtended::FromBits(s, sign), band};
        }
        case kInfinite: return {SoftExtended::FromBits(std::uint64_t{1} << 63, sign | 0x7FFF), band};
        case kNan: {
            std::uint64_t s = (Significand(random) | (std::uint64_t{1} << 63));
            if ((s << 1) == 0) s |= 1;
            return {SoftExtended::FromBits(s, sign | 0x7FFF), band};
        }
        default:
            return {SoftExtended::FromBits(Significand(random) | (std::uint64_t{1} << 63),
                                           static_cast<std::uint16_t>(sign | BandExponent(random, band))),
                    band};
    }
}

// Finite bands far more often than the special values.
inline Band PickBand(Random& random) {
    const int r = random.Below(64);
    if (r < 2) return kZero;
    if (r < 3) return kInfinite;
    if (r < 4) return kNan;
    if (r < 14) return kSubnormal;
    return static_cast<Band>(kLowest + (r - 14) % 5);
}

// A second operand: a third of the time within 70 binary places of the
// first, with its sign, or the opposite one.
inline Operand SecondOperand(Random& random, const Operand& first) {
    Operand second = MakeOperand(random, PickBand(random));
    const int exponent = first.value.BiasedExponent();
    if (random.Below(3) != 0 || first.band < kLowest || first.band > kHighest) return second;
    const int near = exponent - 70 + random.Below(141);
    if (near < 1 || near > 0x7FFE) return second;
    const std::uint16_t sign = first.value.SignAndExponent() & 0x8000;
    const std::uint16_t flip = (random.Next() & 1) != 0 ? 0x8000 : 0;
    return {SoftExtended::FromBits(Significand(random) | (std::uint64_t{1} << 63),
                                   static_cast<std::uint16_t>((sign ^ flip) | near)),
            first.band};
}

}  // namespace mevrano::soft_extended_operands
