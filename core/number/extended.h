// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one number type of the program: the x87 80-bit extended format. On
// x86 it is the hardware's long double; elsewhere (or when the build asks
// for it with MEVRANO_SOFT_EXTENDED) SoftExtended, the same format and
// rounding in software. The rest of the program sees only Extended and the
// helpers below, which give the same results either way.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/number/format.h"
#include "core/number/soft_extended.h"

namespace mevrano {

#if MEVRANO_SOFT_EXTENDED

using Extended = SoftExtended;

inline constexpr bool IsFinite(Extended x) { return x.IsFinite(); }
inline constexpr bool IsNan(Extended x) { return x.IsNan(); }
inline constexpr bool IsInf(Extended x) { return x.IsInf(); }
inline constexpr bool SignBit(Extended x) { return x.Negative(); }
inline constexpr Extended Abs(Extended x) { return x.Negative() ? -x : x; }
// x·2^power, rounded as any result.
inline constexpr Extended ScaleByPowerOfTwo(Extended x, int power) { return x.Scaled(power); }
// The next value after `from` in the direction of `to`.
inline constexpr Extended NextAfter(Extended from, Extended to) { return from.NextToward(to); }

#else

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 && LDBL_MANT_DIG == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand; "
              "configure with -DMEVRANO_SOFT_EXTENDED=ON elsewhere");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "subnormal results must survive, not be flushed to zero");

inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
inline Extended ScaleByPowerOfTwo(Extended x, int power) { return std::ldexp(x, power); }
inline Extended NextAfter(Extended from, Extended to) { return std::nextafter(from, to); }

#endif

inline constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The stored fields: a 64-bit significand whose leading bit is stored, then
// the sign and a 15-bit exponent biased by kExtendedBias.
struct ExtendedFields {
    static constexpr int kBias = kExtendedBias;
    static constexpr int kInfinityExponent = kExtendedExponentMask;

    std::uint64_t significand;
    int biasedExponent;
    bool negative;

    // For a normal value: the value is ±significand·2^BinaryExponent().
    int BinaryExponent() const { return biasedExponent - kBias - 63; }
};

inline ExtendedFields FieldsOf(Extended value) {
#if MEVRANO_SOFT_EXTENDED
    return {value.Significand(), value.BiasedExponent(), value.Negative()};
#else
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return {significand, signAndExponent & kExtendedExponentMask, (signAndExponent & kExtendedSignMask) != 0};
#endif
}

inline Extended FromFields(ExtendedFields fields) {
    const auto signAndExponent =
        static_cast<std::uint16_t>(fields.biasedExponent | (fields.negative ? kExtendedSignMask : 0));
#if MEVRANO_SOFT_EXTENDED
    return SoftExtended::FromBits(fields.significand, signAndExponent);
#else
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &fields.significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
#endif
}

// x with its fraction dropped, toward zero; its sign stays.
inline Extended Trunc(Extended x) {
#if MEVRANO_SOFT_EXTENDED
    return x.Truncated();
#else
    return std::trunc(x);
#endif
}

}  // namespace mevrano
