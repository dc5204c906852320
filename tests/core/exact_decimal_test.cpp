// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The big-integer conversions against the C library on the x87, which reads
// and writes the extended format exactly: strtold_l for decimal to binary
// (rounded to nearest, and toward zero and upward for the truncated bits),
// std::to_chars for the 18 digits. Random operands from every band, halves
// and the ends of the range.

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>

#include "core/number/exact_decimal.h"
#include "tests/core/soft_extended_operands.h"

namespace mevrano {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the reference is the x87");

using soft_extended_operands::Random;

long double Strtold(const std::string& text, int direction = FE_TONEAREST) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const int saved = std::fegetround();
    std::fesetround(direction);
    const long double value = strtold_l(text.c_str(), nullptr, c);
    std::fesetround(saved);
    return value;
}

struct X87Fields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};
X87Fields Fields(long double x) {
    X87Fields f;
    std::memcpy(&f.significand, &x, 8);
    std::memcpy(&f.signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return f;
}

// "significand·2^binary·10^power" as decimal text: the integer written out
// where binary >= 0, else the significand with the power of two folded in
// as a power of five.
std::string Text(std::uint64_t significand, int binary, long power) {
    long double scaled = std::ldexp(static_cast<long double>(significand), binary);
    char digits[6000];
    std::snprintf(digits, sizeof digits, "%.0Lf", scaled);
    return std::string(digits) + "e" + std::to_string(power);
}

TEST(ExactDecimal, NearestAsStrtold) {
    Random random(11);
    int checked = 0;
    for (int i = 0; i < 5000; ++i) {
        std::uint64_t significand = random.Next() >> random.Below(64);
        if (significand == 0) significand = 1;
        if (random.Below(4) == 0) significand = (significand | 1) * 5;  // more halves at the subnormals' end
        const int binary = random.Below(8) == 0 ? random.Below(200) : 0;
        long power;
        switch (random.Below(4)) {
            case 0: power = random.Below(9900) - 4970; break;       // the whole range
            case 1: power = -4951 - random.Below(40); break;         // the subnormals and below
            case 2: power = 4900 + random.Below(40); break;          // the top and past it
            default: power = random.Below(80) - 40; break;           // everyday
        }
        const std::string text = Text(significand, binary, power);
        const ExtendedFields mine = NearestExtendedFields(significand, binary, power);
        const X87Fields x87 = Fields(Strtold(text));
        ++checked;
        ASSERT_EQ(mine.significand, x87.significand) << text;
        ASSERT_EQ(mine.biasedExponent, x87.signAndExponent & 0x7FFF) << text;
    }
    EXPECT_EQ(checked, 5000);
}

TEST(ExactDecimal, TruncatesAsStrtoldTowardZero) {
    Random random(12);
    for (int i = 0; i < 5000; ++i) {
        const bool negative = random.Below(2) == 0;
        std::string text = std::to_string(random.Next() >> random.Below(64));
        text.insert(text.size() - random.Below(static_cast<int>(text.size())), ".");
        if (text.back() == '.') text += "5";
        if (random.Below(2) == 0) text += "e" + std::to_string(random.Below(9000) - 4500);
        // The reference reads the magnitude: toward zero and upward are
        // the same direction for a negative number.
        const auto mine = TruncatedBinaryOfDecimal((negative ? "-" : "") + text);
        ASSERT_TRUE(mine) << text;
        const long double down = Strtold(text, FE_TOWARDZERO), up = Strtold(text, FE_UPWARD);
        if (down == 0 && up == 0) {
            EXPECT_EQ(mine->significand, 0u) << text;
            continue;
        }
        if ((Fields(down).signAndExponent & 0x7FFF) == 0 || std::isinf(up)) continue;  // outside the normal range
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(down), &exponent);
        EXPECT_EQ(mine->significand, static_cast<std::uint64_t>(std::ldexp(fraction, 64))) << text;
        EXPECT_EQ(mine->binaryExponent + 64, exponent) << text;
        EXPECT_EQ(mine->exact, down == up) << text;
        EXPECT_EQ(mine->negative, negative) << text;
    }
}

TEST(ExactDecimal, TruncatedRefusesWhatIsNoDecimal) {
    for (const char* text : {"", "-", ".", "1e", "1e+", "e5", "1.2.3", "1x", " 1", "1 ", "inf", "nan", "0x10"})
        EXPECT_FALSE(TruncatedBinaryOfDecimal(text)) << text;
    for (const char* text : {"1", "-1.5", "+2", ".5", "5.", "1E9", "3.240778655E-17", "0"})
        EXPECT_TRUE(TruncatedBinaryOfDecimal(text)) << text;
}

TEST(ExactDecimal, EighteenDigitsAsToChars) {
    Random random(13);
    for (int i = 0; i < 5000; ++i) {
        const int exponent = random.Below(8) == 0 ? 0 : 1 + random.Below(0x7FFE);
        std::uint64_t significand = random.Next() >> (random.Below(3) == 0 ? random.Below(64) : 0);
        if (exponent != 0) significand |= std::uint64_t{1} << 63;
        else significand = (significand >> 1) | 1;  // a subnormal, not the x87's pseudo-denormal
        long double value;
        const auto signAndExponent = static_cast<std::uint16_t>(exponent);
        std::memset(&value, 0, sizeof value);
        std::memcpy(&value, &significand, 8);
        std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
        char text[64] = {};
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
        std::uint64_t digits = 0;
        for (const char* p = text; *p != 'e'; ++p)
            if (*p != '.') digits = digits * 10 + (*p - '0');
        int power = 0;
        const char* e = std::strchr(text, 'e') + 1;
        std::from_chars(e + (*e == '+'), end, power);
        const EighteenDigits mine = ExactEighteenDigitsOfFields({significand, exponent, false});
        ASSERT_EQ(mine.digits, digits) << text;
        ASSERT_EQ(mine.exponent, power + 1) << text;
    }
}

// Integers of 19 digits ending in 5 are exact halves at 18 digits.
TEST(ExactDecimal, EighteenDigitsTieToEven) {
    const ExtendedFields even = FieldsOf(static_cast<Extended>(UINT64_C(1234567890123456785)));
    const ExtendedFields odd = FieldsOf(static_cast<Extended>(UINT64_C(1234567890123456795)));
    EXPECT_EQ(ExactEighteenDigitsOfFields(even).digits, UINT64_C(123456789012345678));
    EXPECT_EQ(ExactEighteenDigitsOfFields(odd).digits, UINT64_C(123456789012345680));
}

}  // namespace
}  // namespace mevrano
