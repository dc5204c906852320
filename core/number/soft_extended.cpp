// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number/soft_extended.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace mevrano {
namespace {

// Carries values between SoftExtended and the machine's long double in both directions, and prints
// them. Where long double has the same significand width and exponent range, the stored bytes are
// copied unchanged; elsewhere the value is taken apart and rebuilt by arithmetic. Printing uses
// that same conversion, then adds the raw fields.
constexpr bool kLongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

}  // namespace

SoftExtended::SoftExtended(long double value) {
    if constexpr (kLongDoubleIsX87) {
        // The x87 layout is little-endian: significand in bytes 0 to 7, sign and exponent in 8 and
        // 9, then padding.
        std::memcpy(&significand_, &value, 8);
        std::memcpy(&signAndExponent_, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    } else {
        // signbit also sees the sign of -0 and of a NaN, which value < 0 would miss.
        const bool negative = std::signbit(value);
        if (std::isnan(value)) {
            *this = FromBits(std::uint64_t{3} << 62,
                             negative ? kExtendedExponentMask | kExtendedSignMask : kExtendedExponentMask);
        } else if (std::isinf(value)) {
            *this = Infinity(negative);
        } else if (value == 0) {
            *this = FromBits(0, negative ? kExtendedSignMask : 0);
        } else {
            // |value| = fraction·2^exponent with the fraction in [1/2, 1):
            // its first 128 bits, and whether any are left, then one rounding.
            int exponent = 0;
            // In [2^63, 2^64), so the cast fits and its top bit is set. 1.0 splits into 0.5·2^1,
            // hence the -1 below: its exponent becomes kBias.
            const long double top = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
            const auto high = static_cast<std::uint64_t>(top);
            const long double rest = std::ldexp(top - static_cast<long double>(high), 64);
            const auto low = static_cast<std::uint64_t>(rest);
            // Kept as the lowest bit, so that a value just above a half does not pass for a tie.
            const bool sticky = rest != static_cast<long double>(low);
            const Uint128 bits = (Uint128{high} << 64) | low | (sticky ? 1 : 0);
            *this = FromRaw(soft_extended::RoundAndPack(negative, exponent + soft_extended::kBias - 1, bits));
        }
    }
}

SoftExtended::operator long double() const {
    if constexpr (kLongDoubleIsX87) {
        long double value = 0;
        std::memcpy(&value, &significand_, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent_, 2);
        return value;
    } else {
        if (IsNan()) return Negative() ? -NAN : NAN;
        if (IsInf()) return Negative() ? -HUGE_VALL : HUGE_VALL;
        // Subnormals share the scale of exponent 1; with 0 they would come out halved.
        const int exponent = BiasedExponent() == 0 ? 1 : BiasedExponent();
        const long double magnitude =
            std::ldexp(static_cast<long double>(significand_), exponent - soft_extended::kBias - 63);
        return Negative() ? -magnitude : magnitude;
    }
}

std::ostream& operator<<(std::ostream& out, SoftExtended x) {
    char text[80];
    // The fields show what the decimal cannot, such as a NaN's payload.
    std::snprintf(text, sizeof text, "%.21Lg [%04x:%016llx]", static_cast<long double>(x), x.SignAndExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return out << text;
}

}  // namespace mevrano
