// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number/nearest_extended.h"

#include <array>
#include <bit>

#include "core/number/format.h"
#include "core/number/powers_of_ten.h"

namespace mevrano {
namespace {

// Below this power even the largest finite integer scales to less than half
// the smallest subnormal.
constexpr long kVanishingPower = -(kLargestFinitePowerOfTen + 4951 + 2);

// ---- the classic exact path ------------------------------------------------
//
// An integer below 2^64 is exact in extended, and so is 10^k up to 10^27:
// 10^k = 2^k·5^k and 5^27 < 2^64 < 5^28. Extended arithmetic rounds each
// operation once, to nearest, to 64 bits (RoundsToNearestExtended checks
// the x87's control word), and the x87's registers carry the same 15-bit
// exponent as the stored format, so no second rounding happens on the way
// to memory. One multiply or divide of two exact operands is
// therefore the correctly rounded product or quotient. A product past the
// largest finite value rounds to infinity, as the exact reading has it; a
// quotient of a whole number by at most 10^27 stays far from the subnormals.

constexpr int kLargestExactPower = 27;

constexpr std::array<Extended, kLargestExactPower + 1> kExactPowers = [] {
    std::array<Extended, kLargestExactPower + 1> powers{};
    Extended p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

Extended ScaledExactly(Extended integer, int power) {
    return power >= 0 ? integer * kExactPowers[power] : integer / kExactPowers[-power];
}

// ---- the 128-bit table path (Eisel and Lemire's method) --------------------
//
// integer·10^power = significand·2^e·10^r·10^(20q). significand·10^r is an
// exact 128-bit integer A; 10^(20q) comes from the table as a 128-bit P
// rounded to nearest. The top 128 bits of A·P, truncated, lie within 1.5
// units of the exact scaled value (A·(P's error) < 2^127, plus the
// truncation), so the bits below the 64 kept ones decide the rounding unless
// they lie that close to a half.

constexpr std::uint64_t kTooCloseToCall = 4;

// The top 128 bits of the 256-bit product, truncated.
Uint128 HighHalfOfProduct(Uint128 a, Uint128 b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const Uint128 low = Uint128{a0} * b0;
    const Uint128 cross1 = Uint128{a1} * b0;
    const Uint128 cross0 = Uint128{a0} * b1;
    const Uint128 middle = (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross0);
    return Uint128{a1} * b1 + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
}

int CountLeadingZeros(Uint128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

std::optional<Extended> ScaledByTable(Extended integer, long power) {
    const auto [step, remainder] = SplitPowerOfTen(power);
    // Only an integer of thousands of digits with a fraction as long gets here.
    if (!HasStep(step)) return std::nullopt;
    const Power128& tenToStep = PowerOfTenStep(step);
    const ExtendedFields fields = FieldsOf(integer);

    Uint128 a = Uint128{fields.significand} * kSmallPowersOfTen[remainder];
    const int shift = CountLeadingZeros(a);
    a <<= shift;
    const Uint128 top = HighHalfOfProduct(a, tenToStep.Significand());  // in [2^126, 2^128)

    // Keep 64 bits; `below` holds the dropped ones, `half` is a half unit.
    const int dropped = (top >> 127) != 0 ? 64 : 63;
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t below = static_cast<std::uint64_t>(top) & (half | (half - 1));
    const std::uint64_t distance = below > half ? below - half : half - below;
    if (distance <= kTooCloseToCall) return std::nullopt;

    auto significand = static_cast<std::uint64_t>(top >> dropped);
    int exponent = fields.BinaryExponent() - shift + tenToStep.binaryExponent + 128 + dropped;
    if (below > half && ++significand == 0) {  // rounded up to the next power of two
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    // The value is significand·2^exponent, rounded with the exponent
    // unbounded: past the top it is an overflow, at the bottom the rounding
    // to a subnormal differs, so that goes the exact way.
    const int biased = exponent + 63 + ExtendedFields::kBias;
    if (biased >= ExtendedFields::kInfinityExponent) return kInfinity;
    if (biased < 1) return std::nullopt;
    return FromFields({significand, biased, false});
}

}  // namespace

std::optional<Extended> FastNearestExtended(Extended integer, long power) {
    if (power > kLargestFinitePowerOfTen) return kInfinity;
    if (power < kVanishingPower) return Extended(0);
    if (power >= -kLargestExactPower && power <= kLargestExactPower)
        return ScaledExactly(integer, static_cast<int>(power));
    return ScaledByTable(integer, power);
}

Extended NearestExtended(Extended integer, long power) {
    if (const std::optional<Extended> fast = FastNearestExtended(integer, power)) return *fast;
    return ExactNearestExtended(integer, power);
}

}  // namespace mevrano
