// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/number/decimal_image.h"
#include "core/errors.h"
#include "core/number/nearest_extended.h"
#include "core/number/powers_of_ten.h"
#include "core/text/ascii.h"
#include "core/text/utf8.h"

namespace mevrano {
namespace {

// ---- reading -----------------------------------------------------------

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
        while (i < n && IsAsciiDigit(text[i])) ++i;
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
        while (i < n && IsAsciiDigit(text[i]) && syntax.exponent < kExponentStop)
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
    if (!IsFinite(value)) return false;
    // Zero stays zero whatever the exponent: 0e4999 is a number.
    if (value != 0) {
        const long power = long{syntax.exponent} - static_cast<long>(syntax.fractionDigits.size());
        value = Nearest(value, power);
        if (!IsFinite(value)) return false;
    }
    result = syntax.negative ? -value : value;
    return true;
}

// ---- writing -----------------------------------------------------------

// A value's significant digits, rounded as the formats want them.
struct DecimalImage {
    std::array<char, kImageDigits> digits{};
    int count = 0;  // no leading or trailing zeros; 0 for zero
    int exponent = 0;  // 10^(exponent-1) <= |value| < 10^exponent
    bool negative = false;

    std::string_view Digits() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// The correctly rounded 18 significant digits of a normal value, then cut to
// the digits the format wants with half-up rounding on those 18 digits. The
// cut works on the digits as an integer, so only the kept ones are written.
DecimalImage MakeImage(Extended value, int precision, int decimals) {
    // Taken apart once: the bits stay out of the x87 registers from here on.
    const ExtendedFields fields = FieldsOf(value);
    DecimalImage image;
    const bool normal = fields.biasedExponent != 0 && fields.biasedExponent != ExtendedFields::kInfinityExponent &&
                        (fields.significand >> 63) != 0;
    if (!normal) return image;  // zero and subnormals show as zero

    const EighteenDigits eighteen = FastEighteenDigits(fields);
    image.exponent = eighteen.exponent;
    image.negative = fields.negative;

    const int keep = std::min(image.exponent + decimals, precision);
    if (keep < 0) return DecimalImage{};
    std::uint64_t kept = eighteen.digits;
    int count = kImageDigits;
    if (keep < kImageDigits) {
        // The next digit is 5 or more when the dropped ones make half a unit.
        const std::uint64_t unit = kSmallPowersOfTen[kImageDigits - keep];
        kept = eighteen.digits / unit + (eighteen.digits % unit >= unit / 2 ? 1 : 0);
        count = keep;
        if (kept == kSmallPowersOfTen[keep]) {  // all nines (or no digit) rounded up
            kept = 1;
            count = 1;
            ++image.exponent;
        }
    }
    for (; count > 0 && kept % 10 == 0; --count) kept /= 10;
    image.count = count;
    if (count > 0) std::to_chars(image.digits.data(), image.digits.data() + count, kept);
    return image;
}

// A result text, at most 15 characters ("-1.234567E-4951"), put together
// in place and copied out once.
class ResultText {
public:
    void Put(char c) { chars_[size_++] = c; }
    void Put(std::string_view part) {
        std::copy(part.begin(), part.end(), chars_.begin() + size_);
        size_ += part.size();
    }
    void PutZeros(int count) {
        std::fill_n(chars_.begin() + size_, count, '0');
        size_ += count;
    }
    void PutInteger(int value) {
        size_ = std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), value).ptr - chars_.data();
    }
    std::string String() const { return std::string(chars_.data(), size_); }

private:
    std::array<char, 24> chars_;
    std::size_t size_ = 0;
};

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

    ResultText text;
    if (image.negative) text.Put('-');
    if (e > kLargestPlainExponent || e < kSmallestPlainExponent) {
        text.Put(d[0]);
        if (k > 1) {
            text.Put(marks.decimal);
            text.Put(d.substr(1));
        }
        text.Put('E');
        text.PutInteger(e - 1);
    } else if (e <= 0) {
        text.Put('0');
        if (k > 0) {
            text.Put(marks.decimal);
            text.PutZeros(-e);
            text.Put(d);
        }
    } else {
        text.Put(d.substr(0, e));
        if (k < e) text.PutZeros(e - k);
        if (k > e) {
            text.Put(marks.decimal);
            text.Put(d.substr(e));
        }
    }
    return text.String();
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
