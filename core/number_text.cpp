// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/decimal_image.h"
#include "core/errors.h"
#include "core/nearest_extended.h"

namespace mevrano {
namespace {

// ---- reading -----------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent reader stops once the exponent reaches this; any digit left
// over makes the text not a number.
constexpr int kExponentStop = 500;

struct NumberSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

// Scans the text; false when it is not a number.
bool Scan(std::string_view text, char decimalMark, NumberSyntax& syntax) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    auto digitsFrom = [&](std::size_t start) {
        while (i < n && IsDigit(text[i])) ++i;
        return text.substr(start, i - start);
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-')) syntax.negative = text[i++] == '-';
    syntax.integerDigits = digitsFrom(i);
    bool consumed = !syntax.integerDigits.empty();
    if (i < n && text[i] == decimalMark) {
        ++i;
        consumed = true;
        syntax.fractionDigits = digitsFrom(i);
    }
    if (!consumed) return false;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && syntax.exponent < kExponentStop)
            syntax.exponent = syntax.exponent * 10 + (text[i++] - '0');
        if (negativeExponent) syntax.exponent = -syntax.exponent;
    }
    skipSpaces();
    return i == n;
}

constexpr std::size_t kExactDigits = 19;  // 10^19 - 1 < 2^64

std::string_view WithoutLeadingZeros(std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// All digits of both parts read as one whole number, each step of "times
// ten, plus the digit" rounded to extended; infinity when a step overflows.
// Up to 19 significant digits no step rounds, so those are gathered in a
// 64-bit integer.
Extended IntegerOfDigits(const NumberSyntax& syntax) {
    std::string_view integer = WithoutLeadingZeros(syntax.integerDigits);
    std::string_view fraction = syntax.fractionDigits;
    if (integer.empty()) fraction = WithoutLeadingZeros(fraction);
    if (integer.size() + fraction.size() <= kExactDigits) {
        std::uint64_t value = 0;
        for (std::string_view part : {integer, fraction})
            for (char digit : part) value = value * 10 + (digit - '0');
        return static_cast<Extended>(value);
    }
    // A local, not a reference: a store each digit would have to wait for
    // the 80-bit value to round-trip through memory.
    Extended value = 0;
    for (std::string_view part : {integer, fraction})
        for (char digit : part) value = value * 10 + (digit - '0');
    return value;
}

// The value of the text; false when it is not a number. `Nearest` scales the
// whole number of the digits by the power of ten.
template <Extended (*Nearest)(Extended, long)>
bool Read(std::string_view text, char decimalMark, Extended& result) {
    NumberSyntax syntax;
    if (!Scan(text, decimalMark, syntax)) return false;

    Extended value = IntegerOfDigits(syntax);
    if (!std::isfinite(value)) return false;
    // Zero stays zero whatever the exponent: 0e4999 is a number.
    if (value != 0) {
        const long power = long{syntax.exponent} - static_cast<long>(syntax.fractionDigits.size());
        value = Nearest(value, power);
        if (!std::isfinite(value)) return false;
    }
    result = syntax.negative ? -value : value;
    return true;
}

// ---- writing -----------------------------------------------------------

// A value's significant digits, rounded as the formats want them.
struct DecimalImage {
    std::array<char, kImageDigits> digits{};
    int count = 0;     // no leading or trailing zeros; 0 for zero
    int exponent = 0;  // 10^(exponent-1) <= |value| < 10^exponent
    bool negative = false;

    std::string_view Digits() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// The correctly rounded 18 significant digits of a normal value, then cut to
// the digits the format wants with half-up rounding on those 18 digits.
DecimalImage MakeImage(Extended value, int precision, int decimals) {
    DecimalImage image;
    if (!std::isnormal(value)) return image;  // zero and subnormals show as zero

    const EighteenDigits eighteen = FastEighteenDigits(value);
    std::to_chars(image.digits.data(), image.digits.data() + kImageDigits, eighteen.digits);
    image.exponent = eighteen.exponent;
    image.negative = std::signbit(value);

    const int keep = std::min(image.exponent + decimals, precision);
    if (keep < 0) return DecimalImage{};
    int count = kImageDigits;
    if (keep < kImageDigits) {
        count = keep;
        if (image.digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && image.digits[i] == '9') image.digits[i--] = '0';
            if (i >= 0) {
                ++image.digits[i];
            } else {
                image.digits[0] = '1';
                count = 1;
                ++image.exponent;
            }
        }
    }
    while (count > 0 && image.digits[count - 1] == '0') --count;
    image.count = count;
    return image;
}

constexpr int kResultPrecision = 7;
constexpr int kUnlimitedDecimals = 9999;
constexpr int kLargestPlainExponent = 7;
constexpr int kSmallestPlainExponent = -3;

}  // namespace

std::optional<Extended> TryParseNumber(std::string_view text, NumberMarks marks) {
    Extended value;
    if (!Read<NearestExtended>(text, marks.decimal, value)) return std::nullopt;
    return value;
}

std::optional<Extended> TryParseNumberExactly(std::string_view text, NumberMarks marks) {
    Extended value;
    if (!Read<ExactNearestExtended>(text, marks.decimal, value)) return std::nullopt;
    return value;
}

Extended ParseNumber(std::string_view text, NumberMarks marks) {
    Extended value;
    if (!Read<NearestExtended>(text, marks.decimal, value)) throw ConversionError(text);
    return value;
}

std::string FormatResult(Extended value, NumberMarks marks) {
    const DecimalImage image = MakeImage(value, kResultPrecision, kUnlimitedDecimals);
    const std::string_view d = image.Digits();
    const int k = image.count;
    const int e = image.exponent;

    // At most 15 characters ("-1.234567E-4951"): the string never allocates.
    std::string text = image.negative ? "-" : "";
    if (e > kLargestPlainExponent || e < kSmallestPlainExponent) {
        text += d[0];
        if (k > 1) {
            text += marks.decimal;
            text += d.substr(1);
        }
        text += 'E';
        std::array<char, 8> exponent;
        const auto written = std::to_chars(exponent.data(), exponent.data() + exponent.size(), e - 1);
        text.append(exponent.data(), written.ptr);
    } else if (e <= 0) {
        text += '0';
        if (k > 0) {
            text += marks.decimal;
            text.append(-e, '0');
            text += d;
        }
    } else {
        text += d.substr(0, e);
        if (k < e) text.append(e - k, '0');
        if (k > e) {
            text += marks.decimal;
            text += d.substr(e);
        }
    }
    return text;
}

std::string FormatKilobytes(Extended value, NumberMarks marks) {
    const DecimalImage image = MakeImage(value, kImageDigits, 0);
    std::string integer(image.Digits());
    if (!integer.empty()) integer.append(image.exponent - integer.size(), '0');

    std::string text = (image.negative && !integer.empty()) ? "-" : "";
    for (std::size_t i = 0; i < integer.size(); ++i) {
        text += integer[i];
        const std::size_t following = integer.size() - 1 - i;
        if (following > 0 && following % 3 == 0) text += marks.grouping;
    }
    return text + " KB";
}

std::string FormatPercent(long long value) { return std::to_string(value) + " %"; }

}  // namespace mevrano
