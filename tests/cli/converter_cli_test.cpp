// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The helpers behind mevrano-convert's arguments and batch lines, and its
// batch run on in-memory streams.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/converter_cli.h"
#include "cli/unit_pair_cache.h"

namespace mevrano::cli {
namespace {

TEST(ResolveCategory, AcceptsCodesAndCaptionsAndRejectsTheRest) {
    struct Case {
        std::string_view argument;
        int code;  // 0: a usage error
    };
    const Case cases[] = {
        {"1", 1}, {"39", 39}, {"길이", 1}, {"온도", 15}, {"각속도", 20},
        {"0", 0}, {"40", 0}, {"-1", 0}, {"+1", 0}, {" 1", 0}, {"1 ", 0}, {"01x", 0},
        {"", 0}, {"길", 0}, {"길이 ", 0}, {"99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("argument '") + std::string(c.argument) + "'");
        if (c.code == 0) {
            EXPECT_THROW(ResolveCategory(c.argument), UsageError);
        } else {
            EXPECT_EQ(ResolveCategory(c.argument).code, c.code);
        }
    }
}

TEST(ResolveUnit, AcceptsNamesAndIndicesWithinTheCategory) {
    const Category& length = CategoryByCode(1);
    struct Case {
        std::string_view argument;
        int index;  // -1: a usage error
    };
    const Case cases[] = {
        {"inch", 6}, {"cm", 3}, {"해리", 26}, {"0", 0}, {"26", 26}, {"6", 6},
        {"27", -1}, {"-1", -1}, {"Inch", -1}, {" inch", -1}, {"", -1}, {"6.0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("argument '") + std::string(c.argument) + "'");
        if (c.index < 0) {
            EXPECT_THROW(ResolveUnit(length, c.argument), UsageError);
        } else {
            EXPECT_EQ(ResolveUnit(length, c.argument), c.index);
        }
    }
}

TEST(SplitBatchLine, ValueIsEverythingAfterTheThirdTab) {
    struct Case {
        std::string_view line;
        BatchLine fields;
    };
    const Case cases[] = {
        {"1\tinch\tcm\t100", {"1", "inch", "cm", "100"}},
        {"1\tinch\tcm\t", {"1", "inch", "cm", ""}},
        {"1\tinch\tcm\t 1 \t2\t", {"1", "inch", "cm", " 1 \t2\t"}},
        {"\t\t\t", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("line '") + std::string(c.line) + "'");
        const BatchLine fields = SplitBatchLine(c.line);
        EXPECT_EQ(fields.category, c.fields.category);
        EXPECT_EQ(fields.from, c.fields.from);
        EXPECT_EQ(fields.to, c.fields.to);
        EXPECT_EQ(fields.value, c.fields.value);
    }
}

TEST(SplitBatchLine, FewerThanThreeTabsIsAUsageErrorQuotingTheLine) {
    for (const std::string_view line : {"", "1 inch cm 100", "1\tinch\tcm", "1\tinch cm 100"}) {
        SCOPED_TRACE(std::string("line '") + std::string(line) + "'");
        try {
            SplitBatchLine(line);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& e) {
            EXPECT_NE(e.Message().find("'" + std::string(line) + "'"), std::string::npos) << e.Message();
        }
    }
}

// A long text is read back from the line it was taken from, never copied;
// from any other text it is quoted short, as on standard error.
TEST(UsageError, WritesALongTextWholeFromTheLineItCameFrom) {
    const std::string line = "1\t" + std::string(UsageError::kKeptBytes + 1, 'x') + "\x1b";
    try {
        SplitBatchLine(line);
        FAIL() << "no error";
    } catch (const UsageError& e) {
        std::ostringstream whole, elsewhere;
        e.WriteWhole(whole, line);
        EXPECT_EQ(whole.str(), "malformed batch line '1\\t" + std::string(UsageError::kKeptBytes + 1, 'x') +
                                   "\\x1b' (expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)");
        const std::string copy = line;
        e.WriteWhole(elsewhere, copy);
        EXPECT_EQ(elsewhere.str(), e.Diagnostic());
        EXPECT_NE(elsewhere.str().find("…' (4100 bytes)"), std::string::npos) << elsewhere.str();
    }
}

TEST(WithoutLineEnd, DropsOnlyOneTrailingCarriageReturn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5", "5"}, {"5\r", "5"}, {"5\r\r", "5\r"}, {"\r5", "\r5"}, {"", ""}, {"\r", ""},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(line)));
        EXPECT_EQ(WithoutLineEnd(line), expected);
    }
}

// The in-memory form the tests and the fuzz target use: a stream that
// refuses output ends the run as the program's descriptors do.
TEST(RunOnStreams, AnOutputStreamThatFailsEndsTheRunWithItsOwnStatus) {
    const std::vector<std::string_view> arguments{"1", "inch", "cm", "1", "2"};
    std::istringstream in;
    std::ostream out(nullptr);  // every write fails
    std::ostringstream err;
    EXPECT_EQ(cli::Run(arguments, in, out, err), kExitInputOutput);
    EXPECT_EQ(err.str(), "mevrano-convert: write error: the stream failed\n");
}

// Every spelling of every length pair: more distinct keys than the cache
// keeps, so it also empties itself on the way and must stay right.
TEST(UnitPairCache, GivesWhatTheCatalogueGivesForEverySpelling) {
    const Category& length = CategoryByCode(1);
    std::vector<std::string> units;
    for (int i = 0; i <= length.HighestIndex(); ++i) {
        units.push_back(std::to_string(i));
        units.emplace_back(length.units[i].name);
    }
    UnitPairCache cache;
    for (int round = 0; round < 2; ++round) {
        for (const std::string_view category : {"1", "길이"}) {
            for (const std::string& from : units) {
                for (const std::string& to : units) {
                    const UnitPair expected = ResolveUnitPair(category, from, to);
                    const UnitPair& cached = cache.Resolve({category, from, to, "1"});
                    ASSERT_EQ(cached.category, expected.category);
                    ASSERT_EQ(cached.from, expected.from) << from;
                    ASSERT_EQ(cached.to, expected.to) << to;
                }
            }
        }
    }
}

TEST(UnitPairCache, AnUnknownNameFailsEveryTime) {
    UnitPairCache cache;
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(cache.Resolve({"1", "inch", "inches", "1"}), UsageError);
        EXPECT_THROW(cache.Resolve({"길", "inch", "cm", "1"}), UsageError);
    }
    EXPECT_EQ(cache.Resolve({"1", "inch", "cm", "1"}).to, 3);
}

// A bad batch line's answer quotes the offending text whole and escaped,
// NUL bytes and what follows them included, so it cannot be mistaken for
// another text; standard error escapes it the same way.
TEST(BatchRun, UsageAnswersQuoteTextWithNulWhole) {
    using namespace std::string_literals;
    struct Case {
        std::string line;
        std::string quoted;   // standard output's form of the text
        std::string escaped;  // standard error's form of the same text
    };
    const Case cases[] = {
        {"1\t\0\t1"s, R"('1\t\x00\t1')", R"('1\t\x00\t1')"},  // too few tabs
        {"1\0x\tinch\tcm\t1"s, R"('1\x00x')", R"('1\x00x')"},   // unknown category
        {"1\tin\0ch\tcm\t1"s, R"('in\x00ch')", R"('in\x00ch')"},  // unknown unit
        {"1\tinch\t"s + std::string(50, 'x') + "\0\t1"s, "'" + std::string(50, 'x') + R"(\x00')",
         "'" + std::string(40, 'x') + "…' (51 bytes)"},  // cut on standard error only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.line));
        std::istringstream in(c.line + "\n");
        std::ostringstream out, err;
        const std::string_view arguments[] = {"--batch"};
        EXPECT_EQ(cli::Run(arguments, in, out, err), kExitUsage);
        const std::string answer = out.str();
        EXPECT_EQ(answer.rfind("error: ", 0), 0u);
        EXPECT_NE(answer.find(c.quoted), std::string::npos) << answer;
        EXPECT_NE(err.str().find(c.escaped), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace mevrano::cli
