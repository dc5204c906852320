// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/number_text.h"

namespace mevrano {
namespace {

// The two kinds of locale: decimal point with grouping comma, and the reverse.
constexpr NumberMarks kPointMarks{};
constexpr NumberMarks kCommaMarks{.decimal = ',', .grouping = '.'};

std::string NotANumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

struct ParseCase {
    std::string text;
    std::optional<std::string> shown;  // FormatResult of the value; none: not a number
};

void CheckParse(const ParseCase& c, NumberMarks marks) {
    const std::string row = "text [" + c.text + "]";
    if (c.shown) {
        Extended value = 0;
        ASSERT_NO_THROW(value = ParseNumber(c.text, marks)) << row;
        EXPECT_EQ(FormatResult(value, marks), *c.shown) << row;
        return;
    }
    try {
        const Extended value = ParseNumber(c.text, marks);
        ADD_FAILURE() << row << " parsed as " << static_cast<double>(value);
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.what(), NotANumberMessage(c.text)) << row;
    }
}

const std::optional<std::string> kNotANumber;

TEST(ParseNumber, InputTexts) {
    const ParseCase kCases[] = {
        {"1", "1"},
        {" 12.5 ", "12.5"},
        {"   12.5", "12.5"},
        {"+7", "7"},
        {"007", "7"},
        {"-0.5", "-0.5"},
        {"-0", "0"},
        {".5", "0.5"},
        {"5.", "5"},
        {".", "0"},
        {"-.", "0"},
        {"+.", "0"},
        {"1e3", "1000"},
        {"1E+03", "1000"},
        {"2.5e-3", "0.0025"},
        {"1e", "1"},
        {"1e-", "1"},
        {"1e+", "1"},
        {"1e500", "1E500"},
        {"1e4932", "1E4932"},
        {"1e-4999", "0"},
        {"-1e-4999", "0"},
        {"0e4999", "0"},  // zero needs no scaling, so a huge exponent cannot overflow it
        {"0.000e4999", "0"},
        {"3.4E-4932", "3.4E-4932"},
        {"1.5e-4940", "0"},  // subnormal: accepted, shown as zero
        {"0.000000000000000000000000000001e30", "1"},
        {"1,000", kNotANumber},
        {"1 000", kNotANumber},
        {"1.2.3", kNotANumber},
        {"1/2", kNotANumber},
        {"0x10", kNotANumber},
        {"abc", kNotANumber},
        {"-", kNotANumber},
        {"+", kNotANumber},
        {"+-5", kNotANumber},
        {"--5", kNotANumber},
        {"   ", kNotANumber},
        {"", kNotANumber},
        {"\t5", kNotANumber},
        {"5\t", kNotANumber},
        {"\n5", kNotANumber},
        {"\xE3\x80\x80" "5", kNotANumber},  // a full-width space
        {"\xEF\xBC\x95", kNotANumber},       // a full-width digit five
        {"e5", kNotANumber},
        {"1e1.5", kNotANumber},
        {"1e 5", kNotANumber},
        {"INF", kNotANumber},
        {"nan", kNotANumber},
        {"1e4999", kNotANumber},
        {"2e4932", kNotANumber},
        {"1e4933", kNotANumber},
        {"1e5000", kNotANumber},
        {"1e-5000", kNotANumber},
        {"1e10000", kNotANumber},
        {"1e0500", "1E500"},  // the leading zero keeps the exponent below 500
        {"1e05000", kNotANumber},
    };
    for (const ParseCase& c : kCases) CheckParse(c, kPointMarks);
}

TEST(ParseNumber, DecimalComma) {
    const ParseCase kCases[] = {
        {"1,5", "1,5"},
        {",5", "0,5"},
        {"-1,25e2", "-125"},
        {"1,000", "1"},
        {",", "0"},
        {"1.5", kNotANumber},
        {"1,5,0", kNotANumber},
    };
    for (const ParseCase& c : kCases) CheckParse(c, kCommaMarks);
}

TEST(ParseNumber, ErrorDisplayAddsThePeriod) {
    try {
        ParseNumber("abc", kPointMarks);
        FAIL() << "abc parsed";
    } catch (const MevranoError& e) {
        EXPECT_EQ(e.DisplayText(), "'abc' is not a valid floating point value.");
    }
}

// The message quotes the whole text up to 4096 bytes; beyond, a fixed message.
TEST(ParseNumber, MessageKeepsTextAfterANulByte) {
    const std::string text("1e\0x", 4);
    try {
        ParseNumber(text, kPointMarks);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.DisplayText(), "'" + text + "' is not a valid floating point value.");
    }
}

TEST(ParseNumber, LongTextsAndTheMessageLimit) {
    const std::size_t frame = NotANumberMessage("").size();
    struct Case {
        const char* name;
        std::size_t messageLength;
        bool quoted;
    };
    const Case kCases[] = {
        {"message of 4095 bytes", 4095, true},
        {"message of 4096 bytes", 4096, true},
        {"message of 4097 bytes", 4097, false},
        {"text of 100000 bytes", 100000 + frame, false},
    };
    for (const Case& c : kCases) {
        const std::string text(c.messageLength - frame, 'x');
        try {
            ParseNumber(text, kPointMarks);
            ADD_FAILURE() << c.name << " parsed";
        } catch (const ConversionError& e) {
            const std::string expected =
                c.quoted ? NotANumberMessage(text) : "Format result longer than 4096 characters";
            EXPECT_EQ(e.what(), expected) << c.name;
            EXPECT_EQ(std::string(e.what()).size(), c.quoted ? c.messageLength : expected.size())
                << c.name;
        }
    }
}

TEST(ParseNumber, LongValidTextsParse) {
    const std::string tinyText = "0." + std::string(4000, '0') + "1";
    EXPECT_EQ(FormatResult(ParseNumber(tinyText, kPointMarks), kPointMarks), "1E-4001");
    const std::string paddedText = std::string(5000, ' ') + "7" + std::string(5000, ' ');
    EXPECT_EQ(ParseNumber(paddedText, kPointMarks), 7);
}

// The digits are gathered into an integer, each step rounded to extended.
// A long integer can therefore differ from the correctly rounded value.
TEST(ParseNumber, DigitsAccumulateWithEachStepRounded) {
    const char* kTexts[] = {
        "1749700357864419048479699",  // differs from the correctly rounded value
        "123456789012345678901234567890",
        "18446744073709551617",  // 2^64 + 1
        "99999999999999999999999999999999999999",
    };
    for (const char* text : kTexts) {
        Extended accumulated = 0;
        for (const char* p = text; *p; ++p) accumulated = accumulated * 10 + (*p - '0');
        EXPECT_EQ(ParseNumber(text, kPointMarks), accumulated) << text;
    }
    EXPECT_NE(ParseNumber("1749700357864419048479699", kPointMarks),
              std::strtold("1749700357864419048479699", nullptr));
    // 10^27 is exact in extended, so a 27-digit fraction is one division away.
    Extended digits = 0;
    for (char d : std::string("123456789012345678901234567")) digits = digits * 10 + (d - '0');
    EXPECT_EQ(ParseNumber("0.123456789012345678901234567", kPointMarks), digits / 1e27L);
}

// With at most 19 significant digits the integer is exact, so only the
// scaling by a power of ten rounds: it must land within one unit in the
// last place of the correctly rounded value.
TEST(ParseNumber, ScalingIsWithinOneUnitInTheLastPlace) {
    const char* kTexts[] = {
        "1e4932",
        "1.189731495357231765e4932",
        "9.999999999999999999e4931",
        "123456789e4000",
        "7e1234",
        "1e28",
        "3e-28",
        "0.1",
        "2.5e-3",
        "1e-300",
        "1e-4930",
        "3.4E-4932",
        "3.3621031431120935063e-4932",  // the smallest normal magnitude
        "123456789012345678e-4950",
        "1.5e-4940",
        "4.2e-4950",
        "9999999999999999999e-4951",
    };
    for (const char* text : kTexts) {
        const Extended correct = std::strtold(text, nullptr);
        const Extended parsed = ParseNumber(text, kPointMarks);
        const bool withinOneUlp = parsed == correct ||
                                  parsed == NextAfter(correct, 0.0L) ||
                                  parsed == NextAfter(correct, HUGE_VALL);
        EXPECT_TRUE(withinOneUlp) << text << ": parsed " << std::hexfloat << parsed
                                  << ", correctly rounded " << correct;
    }
}

}  // namespace
}  // namespace mevrano
