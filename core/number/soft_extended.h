// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 80-bit extended format in software, for machines whose long double
// is another format: a 64-bit significand with its leading bit stored, a
// sign and a 15-bit exponent biased by kExtendedBias. Every operation rounds once to
// nearest, ties to even, to 64 bits, as the x87 does with its precision
// control at 64 bits: results past the largest finite value become infinity,
// results below the normal range are rounded as subnormals (never flushed to
// zero), and invalid operations give the x87's default NaN.
#pragma once

#include <compare>
#include <iosfwd>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/number/format.h"
#include "core/number/soft_extended_arithmetic.h"

namespace mevrano {

class SoftExtended {
public:
    constexpr SoftExtended() = default;

    // Integers of up to 64 bits are exact.
    template <typename Integer>
    requires std::is_integral_v<Integer>
    constexpr SoftExtended(Integer value) : SoftExtended(FromInteger(value)) {}

    // Rounded to nearest where long double carries more bits than 64.
    SoftExtended(long double value);
    SoftExtended(double value) : SoftExtended(static_cast<long double>(value)) {}

    static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
        SoftExtended x;
        x.significand_ = significand;
        x.signAndExponent_ = signAndExponent;
        return x;
    }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr int BiasedExponent() const { return signAndExponent_ & kExtendedExponentMask; }
    constexpr bool Negative() const { return (signAndExponent_ & kExtendedSignMask) != 0; }

    constexpr bool IsNan() const { return BiasedExponent() == kExtendedExponentMask && (significand_ << 1) != 0; }
    constexpr bool IsInf() const { return BiasedExponent() == kExtendedExponentMask && (significand_ << 1) == 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != kExtendedExponentMask; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }

    // Toward zero; the value must fit the integer type.
    template <typename Integer>
    requires std::is_integral_v<Integer>
    constexpr explicit operator Integer() const {
        const std::uint64_t magnitude = soft_extended::TruncatedMagnitude(Raw());
        return Negative() ? static_cast<Integer>(-static_cast<std::int64_t>(magnitude))
                          : static_cast<Integer>(magnitude);
    }
    explicit operator long double() const;
    explicit operator double() const { return static_cast<double>(static_cast<long double>(*this)); }

    constexpr SoftExtended operator-() const { return FromBits(significand_, signAndExponent_ ^ kExtendedSignMask); }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return FromRaw(soft_extended::Add(a.Raw(), b.Raw()));
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return FromRaw(soft_extended::Subtract(a.Raw(), b.Raw()));
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        return FromRaw(soft_extended::Multiply(a.Raw(), b.Raw()));
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        return FromRaw(soft_extended::Divide(a.Raw(), b.Raw()));
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // IEEE comparison: NaN is unordered, and +0 equals -0.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        return a.Order(b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return a.Order(b); }

    // The value with its fraction dropped, toward zero; its sign stays. A
    // NaN comes back quiet, as the x87 gives a signalling one back.
    constexpr SoftExtended Truncated() const {
        if (IsNan()) return FromBits(significand_ | std::uint64_t{1} << 62, signAndExponent_);
        const int power = BiasedExponent() - kExtendedBias;
        if (IsInf() || power >= 63) return *this;
        if (power < 0) return FromBits(0, signAndExponent_ & kExtendedSignMask);
        return FromBits(significand_ & ~((std::uint64_t{1} << (63 - power)) - 1), signAndExponent_);
    }

    // value·2^power, rounded as any result.
    constexpr SoftExtended Scaled(int power) const { return FromRaw(soft_extended::Scale(Raw(), power)); }

    // The neighbouring value toward `to`: one unit in the last place, across
    // the subnormals and into infinity as the encodings run.
    constexpr SoftExtended NextToward(SoftExtended to) const {
        if (IsNan() || to.IsNan()) return FromRaw(soft_extended::PropagateNan(Raw(), to.Raw()));
        if (*this == to) return to;
        if (IsZero()) return FromBits(1, to.Negative() ? kExtendedSignMask : 0);
        // Magnitudes in order: subnormals, then each exponent's significands.
        const int exponent = BiasedExponent();
        Uint128 ordinal = (exponent == 0 ? 0 : static_cast<Uint128>(exponent - 1) << 63) + significand_;
        const bool away = (*this < to) != Negative();
        ordinal = away ? ordinal + 1 : ordinal - 1;
        const int next = ordinal < soft_extended::kTopBit ? 0 : static_cast<int>(ordinal >> 63);
        const auto significand =
            static_cast<std::uint64_t>(next == 0 ? ordinal : ordinal - (static_cast<Uint128>(next - 1) << 63));
        return FromBits(significand, static_cast<std::uint16_t>(next | (signAndExponent_ & kExtendedSignMask)));
    }

    static constexpr SoftExtended Infinity(bool negative = false) {
        return FromBits(std::uint64_t{1} << 63,
                        negative ? kExtendedExponentMask | kExtendedSignMask : kExtendedExponentMask);
    }

private:
    template <typename Integer>
    static constexpr SoftExtended FromInteger(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            const bool negative = value < 0;
            const auto magnitude =
                negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            return FromRaw(soft_extended::OfInteger(magnitude, negative));
        } else {
            return FromRaw(soft_extended::OfInteger(static_cast<std::uint64_t>(value), false));
        }
    }

    constexpr soft_extended::Bits Raw() const { return {significand_, signAndExponent_}; }
    static constexpr SoftExtended FromRaw(soft_extended::Bits bits) {
        return FromBits(bits.significand, bits.signAndExponent);
    }

    constexpr std::partial_ordering Order(SoftExtended b) const {
        if (IsNan() || b.IsNan()) return std::partial_ordering::unordered;
        if (IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        // Encodings order as sign-magnitude integers, once a pseudo-denormal
        // (exponent 0, leading bit set) counts as the normal of exponent 1
        // it equals, as the x87 compares it.
        const auto magnitude = [](const SoftExtended& x) {
            const int exponent = x.BiasedExponent() == 0 && (x.significand_ >> 63) != 0 ? 1 : x.BiasedExponent();
            return (static_cast<Uint128>(exponent) << 64) | x.significand_;
        };
        if (Negative() != b.Negative())
            return Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        if (magnitude(*this) == magnitude(b)) return std::partial_ordering::equivalent;
        return (magnitude(*this) < magnitude(b)) != Negative() ? std::partial_ordering::less
                                                               : std::partial_ordering::greater;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

static_assert(std::is_trivially_copyable_v<SoftExtended>);

// For messages and test output: the value to 21 significant digits and its fields.
std::ostream& operator<<(std::ostream& out, SoftExtended x);

}  // namespace mevrano

template <>
class std::numeric_limits<mevrano::SoftExtended> {
    using T = mevrano::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = mevrano::kLargestFinitePowerOfTen;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr T min() { return T::FromBits(std::uint64_t{1} << 63, 1); }
    static constexpr T max() { return T::FromBits(~std::uint64_t{0}, 0x7FFE); }
    static constexpr T lowest() { return -max(); }
    static constexpr T epsilon() { return T::FromBits(std::uint64_t{1} << 63, mevrano::kExtendedBias - 63); }
    static constexpr T round_error() { return T::FromBits(std::uint64_t{1} << 63, 16382); }
    static constexpr T infinity() { return T::Infinity(); }
    static constexpr T quiet_NaN() { return T::FromBits(std::uint64_t{3} << 62, mevrano::kExtendedExponentMask); }
    static constexpr T signaling_NaN() {
        return T::FromBits((std::uint64_t{1} << 63) | 1, mevrano::kExtendedExponentMask);
    }
    static constexpr T denorm_min() { return T::FromBits(1, 0); }
};
