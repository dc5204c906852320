// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software backend (see backend.h): Extended is SoftExtended, and our own
// big-integer arithmetic converts it exactly, since the C library knows only
// the machine's long double.

#include <string>

#include "core/number/backend.h"
#include "core/number/exact_decimal.h"
#include "core/number/nearest_extended.h"

namespace mevrano {
namespace {

constexpr int kMostDigits = 37;

// Significant digits, trailing zeros dropped, and the place of the point:
// the value is 0.digits·10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent;
};

DecimalDigits DigitsOf(RoundedDigits rounded) {
    std::string digits;
    for (Uint128 rest = rounded.digits; rest != 0; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, rounded.exponent};
}

// "d.ddde+XX", the exponent with at least two digits, as printf writes it.
std::string WithExponent(const DecimalDigits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int exponent = d.exponent - 1;
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (exponent < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

std::string Plain(const DecimalDigits& d) {
    const int size = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) return "0." + std::string(-d.exponent, '0') + d.digits;
    if (d.exponent >= size) return d.digits + std::string(d.exponent - size, '0');
    return d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
}

// Whether the decimal, rounded once, is the value again: read exactly, as
// the C library reads, not as the input box accumulates long digit runs.
bool ReadsBackAs(const RoundedDigits& decimal, int count, Extended value) {
    const ExtendedFields read = NearestExtendedFieldsOfDecimal(decimal.digits, decimal.exponent - count);
    const ExtendedFields wanted = FieldsOf(value);
    return read.significand == wanted.significand && read.biasedExponent == wanted.biasedExponent;
}

}  // namespace

Extended ExactNearestExtended(Extended integer, long power) {
    const ExtendedFields fields = FieldsOf(integer);
    const int binaryExponent = fields.biasedExponent == 0 ? 1 - ExtendedFields::kBias - 63 : fields.BinaryExponent();
    return FromFields(NearestExtendedFields(fields.significand, binaryExponent, power));
}

EighteenDigits ExactEighteenDigits(Extended value) { return ExactEighteenDigitsOfFields(FieldsOf(value)); }

// SoftExtended rounds so by construction.
bool RoundsToNearestExtended() { return true; }

std::string ShortestText(Extended value) {
    const std::string sign = SignBit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    const ExtendedFields fields = FieldsOf(value);
    for (int count = 1; count <= 21; ++count) {
        const RoundedDigits nearest = ExactDigitsOfFields(fields, count);
        // Where the value's significand is a power of two, the values that
        // read back as it reach further above than below: the neighbour
        // above may read back where the nearest does not.
        for (const Uint128 step : {0, 1}) {
            const RoundedDigits candidate{nearest.digits + step, nearest.exponent};
            const DecimalDigits d = DigitsOf(candidate);
            if (d.digits.size() > static_cast<std::size_t>(count) || !ReadsBackAs(candidate, count, value)) continue;
            const std::string plain = Plain(d), exponent = WithExponent(d);
            if (exponent.size() < plain.size()) return sign + exponent;
            // A whole number written plainly shows all its own digits, not
            // the shortest ones padded with zeros.
            if (d.exponent > static_cast<int>(d.digits.size()) && d.exponent <= kMostDigits)
                return sign + Plain(DigitsOf(ExactDigitsOfFields(fields, d.exponent)));
            return sign + plain;
        }
    }
    return sign + WithExponent(DigitsOf(ExactDigitsOfFields(fields, 21)));
}

std::string GeneralText(Extended value, int digits) {
    const std::string sign = SignBit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    const int precision = digits < 1 ? 1 : digits > 21 ? 21 : digits;
    const DecimalDigits d = DigitsOf(ExactDigitsOfFields(FieldsOf(value), precision));
    const int exponent = d.exponent - 1;
    return sign + (exponent < -4 || exponent >= precision ? WithExponent(d) : Plain(d));
}

}  // namespace mevrano
