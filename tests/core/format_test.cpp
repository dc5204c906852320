// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace mevrano {
namespace {

// The two kinds of locale: decimal point with grouping comma, and the reverse.
constexpr NumberMarks kPointMarks{};
// With these marks 1048576 KB reads as 1.048.576 KB, so a mark hard-coded in a formatter shows up
// as a failed row.
constexpr NumberMarks kCommaMarks{.decimal = ',', .grouping = '.'};

using Limits = std::numeric_limits<Extended>;

// One row of a table: the name only labels a failure, and text is the exact string expected for
// value.
struct FormatCase {
    const char* name;
    Extended value;
    const char* text;
};

// Plain digits are used from 0.0001 up to below 1E7, and the choice is made after rounding to
// seven significant digits. So 9999999.5 rounds up to 10000000 and prints as 1E7, and
// 0.000099999999 rounds up to 0.0001 and stays plain, while 0.00009999999 already has seven digits
// and becomes 9.999999E-5. Subnormals print as 0, and the smallest normal value is the first to
// show digits.
TEST(FormatResult, ValuesToText) {
    const FormatCase kCases[] = {
        {"zero", 0, "0"},
        {"negative zero", -0.0L, "0"},
        {"smallest subnormal", Limits::denorm_min(), "0"},
        {"negative subnormal", -Limits::min() / 4, "0"},
        {"1", 1, "1"},
        {"-1", -1, "-1"},
        {"0.1", 0.1L, "0.1"},
        {"2.54", 2.54L, "2.54"},
        {"pi", 3.14159265358979L, "3.141593"},
        {"-1234.5678", -1234.5678L, "-1234.568"},
        {"123456.75", 123456.75L, "123456.8"},
        {"1234567", 1234567, "1234567"},
        {"1234567.5", 1234567.5L, "1234568"},
        {"1234566.5, half up not to even", 1234566.5L, "1234567"},
        {"9999999", 9999999, "9999999"},
        {"9999999.5", 9999999.5L, "1E7"},
        {"10000000", 10000000, "1E7"},
        {"12345678", 12345678, "1.234568E7"},
        {"-12345678", -12345678, "-1.234568E7"},
        {"0.001", 0.001L, "0.001"},
        {"0.0001", 0.0001L, "0.0001"},
        {"0.00012345678", 0.00012345678L, "0.0001234568"},
        {"0.000099999999", 0.000099999999L, "0.0001"},
        {"0.00009999999", 0.00009999999L, "9.999999E-5"},
        {"0.00001", 0.00001L, "1E-5"},
        {"-1.5E-10", -1.5E-10L, "-1.5E-10"},
        {"9.98E-206", 9.98E-206L, "9.98E-206"},
        {"3.4E-4932", 3.4E-4932L, "3.4E-4932"},
        {"smallest normal", Limits::min(), "3.362103E-4932"},
        {"1E100", 1E100L, "1E100"},
        {"largest", Limits::max(), "1.189731E4932"},
        {"-largest", -Limits::max(), "-1.189731E4932"},
        {"100", 100, "100"},
        {"1000.5", 1000.5L, "1000.5"},
        // The text 1.0000005 and the text 1.000000499999999999999 both have an
        // 18-digit image ending in 5 followed by zeros at the cut.
        {"parsed 1.0000005", ParseNumber("1.0000005", kPointMarks), "1.000001"},
        {"parsed 1.000000499999999999999", ParseNumber("1.000000499999999999999", kPointMarks), "1.000001"},
    };
    for (const FormatCase& c : kCases) EXPECT_EQ(FormatResult(c.value, kPointMarks), c.text) << c.name;
}

// The comma also stands in the mantissa of an exponent form, and 1000 stays ungrouped although the
// marks include a grouping one.
TEST(FormatResult, DecimalComma) {
    const FormatCase kCases[] = {
        {"1.5", 1.5L, "1,5"},
        {"-0.0025", -0.0025L, "-0,0025"},
        {"12345678", 12345678, "1,234568E7"},
        {"1000", 1000, "1000"},
    };
    for (const FormatCase& c : kCases) EXPECT_EQ(FormatResult(c.value, kCommaMarks), c.text) << c.name;
}

// Over values spread across the whole extended range: no "+", no blank, no
// grouping mark, at most seven significant digits, no bare or trailing
// decimal mark, and the text reads back as a number.
TEST(FormatResult, TextInvariantsAcrossTheRange) {
    // A fixed seed gives the same values on each run, so a failure can be repeated. It must not be
    // zero: the shifts and xors below would then yield zero for ever.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = next();
        // The remainder is 0 to 32799, so the exponent runs from -16445 to 16354, from the
        // subnormals to just short of overflow.
        const int exponent = static_cast<int>(next() % 32800) - 16445;
        // Dropping the lowest bit leaves 63 bits, which the 64-bit significand holds exactly.
        // Scaling by exponent - 63 then puts the magnitude below 2^exponent.
        Extended value = ScaleByPowerOfTwo(static_cast<Extended>(bits >> 1), exponent - 63);
        // The bit shifted out above picks the sign, so sign and magnitude do not depend on each
        // other.
        if (bits & 1) value = -value;
        const std::string text = FormatResult(value, kPointMarks);
        const std::string row = text + " from " + std::to_string(static_cast<double>(value));
        ASSERT_FALSE(text.empty()) << row;
        EXPECT_EQ(text.find_first_of("+ ,\t"), std::string::npos) << row;
        // Without an E, find gives npos and substr keeps the whole text.
        const std::string mantissa = text.substr(0, text.find('E'));
        int significant = 0;
        bool leading = true;
        for (char ch : mantissa) {
            // Skips the minus sign and the decimal mark. Zeros count only after the first other
            // digit: 0.0001234568 has seven significant digits, 1000.5 has five.
            if (ch < '0' || ch > '9') continue;
            if (ch != '0') leading = false;
            if (!leading) ++significant;
        }
        EXPECT_LE(significant, 7) << row;
        const auto mark = mantissa.find('.');
        // Only texts with a mark are checked for a last zero, since a whole number such as 100 may
        // end in one.
        if (mark != std::string::npos) {
            EXPECT_LT(mark + 1, mantissa.size()) << row;
            EXPECT_NE(mantissa.back(), '0') << row;
        }
        // Only readability is checked, not equality, because seven digits cannot restore the full
        // value.
        EXPECT_NO_THROW(ParseNumber(text, kPointMarks)) << row;
    }
}

// Values are rounded to a whole number, halves up, before grouping, so 999999.5 gains a digit and
// a second comma. A value that rounds to zero leaves the number out and keeps the blank before KB.
TEST(FormatKilobytes, ValuesToText) {
    const FormatCase kCases[] = {
        {"0", 0, " KB"},
        {"0.4", 0.4L, " KB"},
        {"0.04", 0.04L, " KB"},
        {"0.5", 0.5L, "1 KB"},
        {"1", 1, "1 KB"},
        {"999", 999, "999 KB"},
        {"1000", 1000, "1,000 KB"},
        {"65432.4", 65432.4L, "65,432 KB"},
        {"65432.5", 65432.5L, "65,433 KB"},
        {"999999.5", 999999.5L, "1,000,000 KB"},
        {"1048576", 1048576, "1,048,576 KB"},
        {"3145728", 3145728, "3,145,728 KB"},
        {"4194303.999", 4194303.999L, "4,194,304 KB"},
        {"below 10^18", 999999999999999999.0L, "999,999,999,999,999,999 KB"},
    };
    for (const FormatCase& c : kCases) EXPECT_EQ(FormatKilobytes(c.value, kPointMarks), c.text) << c.name;
    EXPECT_EQ(FormatKilobytes(1048576, kCommaMarks), "1.048.576 KB");
}

TEST(FormatPercent, IntegersToText) {
    // A separate row type keeps the value an integer, as FormatPercent is given no marks and no
    // fractions here.
    struct Case {
        long long value;
        const char* text;
    };
    const Case kCases[] = {{0, "0 %"}, {45, "45 %"}, {100, "100 %"}, {-3, "-3 %"}};
    for (const Case& c : kCases) EXPECT_EQ(FormatPercent(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace mevrano
