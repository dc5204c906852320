// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic behind SoftExtended, on the raw fields: each operation
// works out the exact result (or enough of it: 64 bits, a rounding bit and a
// sticky bit) and RoundAndPack rounds it once, as the x87 does.
#pragma once

#include <bit>
#include <cstdint>

#include "core/number/format.h"

namespace mevrano::soft_extended {

// The format's constants under the names the arithmetic uses.
inline constexpr int kBias = kExtendedBias;
inline constexpr int kMaxExponent = kExtendedExponentMask;
inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// The stored form: significand, then sign and biased exponent.
struct Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

constexpr Bits Pack(bool negative, int biasedExponent, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>(biasedExponent | (negative ? kExtendedSignMask : 0))};
}
constexpr Bits Zero(bool negative) { return Pack(negative, 0, 0); }
constexpr Bits Infinity(bool negative) { return Pack(negative, kMaxExponent, kTopBit); }
// The x87's "real indefinite".
constexpr Bits DefaultNan() { return Pack(true, kMaxExponent, std::uint64_t{3} << 62); }

enum class Kind { Zero, Finite, Infinite, Nan };

// A finite non-zero value as ±significand·2^(exponent - kBias - 63) with
// the significand's top bit set; subnormals get an exponent below 1.
struct Unpacked {
    Kind kind;
    bool negative;
    int exponent;
    std::uint64_t significand;
};

constexpr Unpacked Unpack(Bits x) {
    const bool negative = (x.signAndExponent & kExtendedSignMask) != 0;
    const int exponent = x.signAndExponent & kExtendedExponentMask;
    if (exponent == kMaxExponent)
        return {(x.significand << 1) == 0 ? Kind::Infinite : Kind::Nan, negative, exponent, x.significand};
    if (x.significand == 0) return {Kind::Zero, negative, 0, 0};
    // A subnormal (exponent 0) counts as exponent 1 without the leading bit.
    const int shift = std::countl_zero(x.significand);
    const int unbiased = exponent == 0 ? 1 : exponent;
    return {Kind::Finite, negative, unbiased - shift, x.significand << shift};
}

// Shifts right by `count`, or-ing every bit shifted out into the lowest bit,
// so that rounding still sees that something was dropped.
constexpr Uint128 ShiftRightJamming(Uint128 x, int count) {
    if (count <= 0) return x;
    if (count >= 128) return x != 0 ? 1 : 0;
    const Uint128 lost = x & ((Uint128{1} << count) - 1);
    return (x >> count) | (lost != 0 ? 1 : 0);
}

// Rounds ±(high·2^64 + low)·2^(exponent - kBias - 127) to 64 bits, to
// nearest even; the top bit of `high` must be set (or the value zero).
constexpr Bits RoundAndPack(bool negative, int exponent, Uint128 bits) {
    if (bits == 0) return Zero(negative);
    if (exponent < 1) {
        // Gradual underflow: the subnormal is rounded once, at its own
        // last place; carrying into the top bit makes it the smallest normal.
        bits = ShiftRightJamming(bits, 1 - exponent);
        exponent = 0;
    }
    auto significand = static_cast<std::uint64_t>(bits >> 64);
    const auto below = static_cast<std::uint64_t>(bits);
    if (below > kTopBit || (below == kTopBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kTopBit;
            ++exponent;
        } else if (exponent == 0 && (significand & kTopBit) != 0) {
            exponent = 1;
        }
    }
    if (exponent >= kMaxExponent) return Infinity(negative);
    if (exponent == 0 && significand == 0) return Zero(negative);
    return Pack(negative, exponent, significand);
}

// The x87 passes a NaN operand on, made quiet: a quiet one before a
// signalling one, else the larger significand, on a tie the positive one.
constexpr Bits PropagateNan(Bits a, Bits b) {
    constexpr std::uint64_t quiet = std::uint64_t{1} << 62;
    const auto isNan = [](Bits x) {
        return (x.signAndExponent & kExtendedExponentMask) == kMaxExponent && (x.significand << 1) != 0;
    };
    const auto quieted = [](Bits x) { return Bits{x.significand | quiet, x.signAndExponent}; };
    if (!isNan(a)) return quieted(b);
    if (!isNan(b)) return quieted(a);
    const bool quietA = (a.significand & quiet) != 0, quietB = (b.significand & quiet) != 0;
    if (quietA != quietB) return quietA ? a : b;
    if (a.significand != b.significand) return quieted(a.significand > b.significand ? a : b);
    return quieted(a.signAndExponent < b.signAndExponent ? a : b);
}

constexpr Bits OfInteger(std::uint64_t magnitude, bool negative) {
    if (magnitude == 0) return Zero(false);
    const int shift = std::countl_zero(magnitude);
    return Pack(negative, kBias + 63 - shift, magnitude << shift);
}

// |x| toward zero; 0 for what does not fit 64 bits.
constexpr std::uint64_t TruncatedMagnitude(Bits x) {
    const Unpacked u = Unpack(x);
    if (u.kind != Kind::Finite) return 0;
    const int shift = kBias + 63 - u.exponent;
    if (shift >= 64) return 0;
    if (shift < 0) return 0;
    return u.significand >> shift;
}

constexpr Bits AddMagnitudes(bool negative, const Unpacked& big, const Unpacked& small) {
    const Uint128 a = Uint128{big.significand} << 63;  // a spare bit on top for the carry
    const Uint128 b = ShiftRightJamming(Uint128{small.significand} << 63, big.exponent - small.exponent);
    const Uint128 sum = a + b;
    const bool carried = (sum >> 127) != 0;
    return RoundAndPack(negative, big.exponent + (carried ? 1 : 0), carried ? sum : sum << 1);
}

constexpr Bits SubtractMagnitudes(bool negative, const Unpacked& big, const Unpacked& small) {
    const Uint128 a = Uint128{big.significand} << 63;
    const Uint128 b = ShiftRightJamming(Uint128{small.significand} << 63, big.exponent - small.exponent);
    const Uint128 difference = a - b;
    if (difference == 0) return Zero(false);  // x - x is +0 when rounding to nearest
    const auto high = static_cast<std::uint64_t>(difference >> 64);
    const int zeros =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(difference));
    // A shift of more than one happens only where nothing was jammed.
    return RoundAndPack(negative, big.exponent + 1 - zeros, difference << zeros);
}

constexpr bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

constexpr Bits Add(Bits a, Bits b) {
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Nan || ub.kind == Kind::Nan) return PropagateNan(a, b);
    if (ua.kind == Kind::Infinite) {
        if (ub.kind == Kind::Infinite && ua.negative != ub.negative) return DefaultNan();
        return a;
    }
    if (ub.kind == Kind::Infinite) return b;
    if (ua.kind == Kind::Zero) return ub.kind == Kind::Zero ? Zero(ua.negative && ub.negative) : b;
    if (ub.kind == Kind::Zero) return a;
    const bool aBigger = !MagnitudeBelow(ua, ub);
    const Unpacked& big = aBigger ? ua : ub;
    const Unpacked& small = aBigger ? ub : ua;
    if (ua.negative == ub.negative) return AddMagnitudes(big.negative, big, small);
    return SubtractMagnitudes(big.negative, big, small);
}

// A NaN subtrahend passes on with its own sign.
constexpr Bits Subtract(Bits a, Bits b) {
    const Kind kb = Unpack(b).kind;
    if (kb == Kind::Nan || Unpack(a).kind == Kind::Nan) return PropagateNan(a, b);
    return Add(a, {b.significand, static_cast<std::uint16_t>(b.signAndExponent ^ kExtendedSignMask)});
}

constexpr Bits Multiply(Bits a, Bits b) {
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Nan || ub.kind == Kind::Nan) return PropagateNan(a, b);
    const bool negative = ua.negative != ub.negative;
    if (ua.kind == Kind::Infinite || ub.kind == Kind::Infinite) {
        if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) return DefaultNan();
        return Infinity(negative);
    }
    if (ua.kind == Kind::Zero || ub.kind == Kind::Zero) return Zero(negative);
    Uint128 product = Uint128{ua.significand} * ub.significand;  // top bit 126 or 127
    int exponent = ua.exponent + ub.exponent - kBias + 1;
    if ((product >> 127) == 0) {
        product <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, product);
}

constexpr Bits Divide(Bits a, Bits b) {
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Nan || ub.kind == Kind::Nan) return PropagateNan(a, b);
    const bool negative = ua.negative != ub.negative;
    if (ua.kind == Kind::Infinite) return ub.kind == Kind::Infinite ? DefaultNan() : Infinity(negative);
    if (ub.kind == Kind::Infinite) return Zero(negative);
    if (ub.kind == Kind::Zero) return ua.kind == Kind::Zero ? DefaultNan() : Infinity(negative);
    if (ua.kind == Kind::Zero) return Zero(negative);
    // sigA·2^64 / sigB lies in (2^63, 2^65): 64 or 65 quotient bits, the
    // rest from the remainder.
    const Uint128 dividend = Uint128{ua.significand} << 64;
    const Uint128 quotient = dividend / ub.significand;
    const Uint128 remainder = dividend % ub.significand;
    int exponent = ua.exponent - ub.exponent + kBias;
    Uint128 bits;
    if ((quotient >> 64) != 0) {
        bits = (quotient << 63) | (remainder != 0 ? 1 : 0);
    } else {
        // One more quotient bit from twice the remainder.
        const Uint128 twice = remainder << 1;
        const bool nextBit = twice >= ub.significand;
        const bool rest = (nextBit ? twice - ub.significand : twice) != 0;
        bits = (quotient << 64) | (Uint128{nextBit} << 63) | (rest ? 1 : 0);
        --exponent;
    }
    return RoundAndPack(negative, exponent, bits);
}

constexpr Bits Scale(Bits x, int power) {
    const Unpacked u = Unpack(x);
    if (u.kind != Kind::Finite) return u.kind == Kind::Nan ? PropagateNan(x, x) : x;
    // Beyond these the result is infinity or rounds to zero whatever the value.
    if (power > 2 * kMaxExponent) power = 2 * kMaxExponent;
    if (power < -2 * kMaxExponent) power = -2 * kMaxExponent;
    return RoundAndPack(u.negative, u.exponent + power, Uint128{u.significand} << 64);
}

}  // namespace mevrano::soft_extended
