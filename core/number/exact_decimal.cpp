// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <charconv>

#include "core/number/big_integer.h"
#include "core/number/format.h"
#include "core/number/soft_extended_arithmetic.h"

namespace mevrano {
namespace {

// num/den to 128 bits: (bits + a fraction)·2^exponent with the top bit of
// `bits` set; `inexact` when the fraction is not 0.
struct Quotient {
    Uint128 bits;
    long exponent;
    bool inexact;
};

// Takes both integers by value, since the shifts and the division overwrite them. Neither may be
// zero, or the bit lengths would not place the quotient.
Quotient QuotientOf(BigInteger numerator, BigInteger denominator) {
    // Scaled so that the quotient lies in (2^126, 2^128).
    const int shift = 127 - (numerator.BitLength() - denominator.BitLength());
    // Only left shifts are used, so no bit of either number is lost.
    if (shift >= 0)
        numerator.ShiftLeft(shift);
    else
        denominator.ShiftLeft(-shift);
    Uint128 bits = numerator.DivideBy(denominator, 128);
    long exponent = -shift;
    // The quotient is above 2^126, so one doubling is enough. 1/3 is scaled by 2^128, comes out
    // below 2^127 and is doubled, giving exponent -129; 1/1 is scaled by 2^127 and stays at -127.
    if ((bits >> 127) == 0) {
        bits <<= 1;
        --exponent;
    }
    // DivideBy has left the remainder in the numerator.
    return {bits, exponent, !numerator.IsZero()};
}

// significand·2^binaryExponent·10^power as a quotient of integers, the
// power of two kept apart.
struct Fraction {
    BigInteger numerator;
    BigInteger denominator;
    long twoExponent;
};

// 10^power is 5^power·2^power, so only the fives enter the integers: 3·10^-2 becomes 3/25 with
// twoExponent -2.
Fraction FractionOf(BigInteger significand, long binaryExponent, long power) {
    BigInteger denominator(1);
    if (power >= 0)
        significand.MultiplyByPowerOfFive(static_cast<int>(power));
    else
        denominator.MultiplyByPowerOfFive(static_cast<int>(-power));
    return {std::move(significand), std::move(denominator), binaryExponent + power};
}

}  // namespace

namespace {

ExtendedFields FieldsOfBits(soft_extended::Bits bits) {
    return ExtendedFields{bits.significand, bits.signAndExponent & kExtendedExponentMask, false};
}

// significand·2^binaryExponent·10^power rounded once, the significand not 0.
ExtendedFields NearestOfBig(BigInteger significand, int binaryExponent, long power) {
    // Far past either end the answer is plain, and the powers would be
    // needlessly large: log2 of the value, give or take one.
    const double log2 = binaryExponent + significand.BitLength() + static_cast<double>(power) * 3.321928094887362;
    // Finite values end below 2^16384, and the margin of 8 covers the estimate's error. Leaving
    // early also keeps the power small enough for FractionOf's casts to int.
    if (log2 > 16384 + 8) return FieldsOfBits(soft_extended::Infinity(false));
    // The smallest subnormal is 2^-16445; anything this far below half of it rounds to zero.
    if (log2 < -16445 - 8) return FieldsOfBits(soft_extended::Zero(false));

    const Fraction fraction = FractionOf(std::move(significand), binaryExponent, power);
    const Quotient q = QuotientOf(fraction.numerator, fraction.denominator);
    // The value is bits·2^(exponent - kBias - 127) in RoundAndPack's terms.
    const long exponent = std::clamp(q.exponent + fraction.twoExponent + soft_extended::kBias + 127, -100000L, 100000L);
    // A remainder is folded into the lowest bit, so that a value just above a halfway point is not
    // taken for an exact tie.
    return FieldsOfBits(soft_extended::RoundAndPack(false, static_cast<int>(exponent), q.bits | (q.inexact ? 1 : 0)));
}

}  // namespace

ExtendedFields NearestExtendedFields(std::uint64_t significand, int binaryExponent, long power) {
    if (significand == 0) return FieldsOfBits(soft_extended::Zero(false));
    return NearestOfBig(BigInteger(significand), binaryExponent, power);
}

ExtendedFields NearestExtendedFieldsOfDecimal(Uint128 digits, long power) {
    if (digits == 0) return FieldsOfBits(soft_extended::Zero(false));
    // Add takes 32 bits at a time, so the lower word follows in two halves, the higher one first.
    BigInteger significand(static_cast<std::uint64_t>(digits >> 64));
    for (const int shift : {32, 0}) {
        significand.ShiftLeft(32);
        significand.Add(static_cast<std::uint32_t>(digits >> shift));
    }
    return NearestOfBig(std::move(significand), 0, power);
}

// Reads the whole text as sign, digits with at most one point, and exponent, collecting the digits
// as one integer: "-1.25e3" gives 125 with power -2 + 3 = 1.
std::optional<TruncatedBinary> TruncatedBinaryOfDecimal(std::string_view text) {
    std::size_t at = 0;
    const auto digitAt = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    BigInteger digits;
    long power = 0;
    int digitCount = 0;
    for (bool fraction = false;; ++at) {
        if (digitAt(at)) {
            digits.MultiplyBy(10);
            digits.Add(static_cast<std::uint32_t>(text[at] - '0'));
            ++digitCount;
            if (fraction) --power;
        } else if (!fraction && at < text.size() && text[at] == '.') {
            fraction = true;
        } else {
            break;
        }
    }
    // A digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (digitCount == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        // from_chars accepts a minus sign but not a plus.
        if (at < text.size() && text[at] == '+') ++at;
        int exponent = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), exponent);
        // The cap limits how large a power of five a short text can ask for; beyond it there is no
        // result, not infinity or zero.
        if (error != std::errc() || end == text.data() + at || std::abs(exponent) > 100000) return std::nullopt;
        at = static_cast<std::size_t>(end - text.data());
        power += exponent;
    }
    if (at != text.size()) return std::nullopt;
    // Zero has no top bit to normalise, so it must not reach QuotientOf. The sign is kept for
    // "-0".
    if (digits.IsZero()) return TruncatedBinary{0, 0, true, negative};

    const Fraction fraction = FractionOf(std::move(digits), 0, power);
    const Quotient q = QuotientOf(fraction.numerator, fraction.denominator);
    // The lower 64 bits are cut off, not rounded, and the 64 added to the exponent makes up for
    // them. The flag is true only if nothing was lost: "1" gives 2^63 with exponent -63, exactly.
    return TruncatedBinary{static_cast<std::uint64_t>(q.bits >> 64), q.exponent + fraction.twoExponent + 64,
                           static_cast<std::uint64_t>(q.bits) == 0 && !q.inexact, negative};
}

RoundedDigits ExactDigitsOfFields(ExtendedFields fields, int count) {
    const std::uint64_t significand = fields.significand;
    // Subnormals share the scale of biased exponent 1, hence 1 - 16383 - 63 = -16445.
    const int binaryExponent = fields.biasedExponent == 0 ? 1 - ExtendedFields::kBias - 63 : fields.BinaryExponent();
    // The significand must not be 0: the scaled value would stay 0 and the loop below would raise
    // k without end.
    const int log2 = binaryExponent + 63 - std::countl_zero(significand);  // floor(log2 |value|)
    // value·10^k must land in [10^(count-1), 10^count); the estimate of k is off by one at most.
    long k = count - 1 - FloorLog10OfPowerOfTwo(log2);
    Uint128 lowest = 1;
    for (int i = 1; i < count; ++i) lowest *= 10;
    // 10^38 is the last power of ten that fits in 128 bits, so count may be at most 38.
    const Uint128 limit = lowest * 10;
    for (;;) {
        Fraction fraction = FractionOf(BigInteger(significand), binaryExponent, k);
        // The power of two goes to whichever side keeps both numbers whole.
        if (fraction.twoExponent >= 0)
            fraction.numerator.ShiftLeft(static_cast<int>(fraction.twoExponent));
        else
            fraction.denominator.ShiftLeft(static_cast<int>(-fraction.twoExponent));
        BigInteger& remainder = fraction.numerator;
        const Uint128 whole = remainder.DivideBy(fraction.denominator, 128);
        // A wrong k starts afresh from the significand, because the division has used up the
        // numerator.
        if (whole >= limit) {
            --k;
            continue;
        }
        if (whole < lowest) {
            ++k;
            continue;
        }
        remainder.ShiftLeft(1);
        const int half = Compare(remainder, fraction.denominator);
        // Twice the remainder against the denominator decides the rounding without error. 0.0625
        // to 2 digits has k = 3 and scales to 62.5, a tie; 62 is even and stays, with exponent 2 -
        // 3 = -1, so 0.062.
        const bool up = half > 0 || (half == 0 && (whole & 1) != 0);
        // Rounding up 999.6 to 3 digits would give 1000, a digit too many; it becomes 100 with the
        // exponent raised from 3 to 4.
        if (up && whole == limit - 1) return {lowest, static_cast<int>(count - k + 1)};
        return {whole + (up ? 1 : 0), static_cast<int>(count - k)};
    }
}

EighteenDigits ExactEighteenDigitsOfFields(ExtendedFields fields) {
    const RoundedDigits rounded = ExactDigitsOfFields(fields, kImageDigits);
    // 18 digits stay below 10^18, so the cast to 64 bits loses nothing.
    return {static_cast<std::uint64_t>(rounded.digits), rounded.exponent};
}

}  // namespace mevrano
