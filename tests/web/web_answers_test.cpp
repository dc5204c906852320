// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "web/window_texts.h"

namespace mevrano::web {
namespace {

// Compares the JSON text of the web answers with expected strings, from single escaped strings up
// to the whole catalogue. Short answers are compared whole; long ones are checked for a beginning
// or a fragment, so their other fields stay open. Both mark sets name the decimal mark first and
// the grouping mark second.
constexpr NumberMarks kPoint{'.', ','};
constexpr NumberMarks kComma{',', '.'};

TEST(JsonString, EscapesWhatJsonRequires) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"길이", R"("길이")"},
        {R"(a"b)", R"("a\"b")"},
        {R"(a\b)", R"("a\\b")"},
        {"<b>&</b>", R"("<b>&</b>")"},
        {"tab\there", R"("tab\u0009here")"},
        {std::string_view("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", R"("\u001f\u007f")"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(ConvertJson, ResultsAndErrorsAsTheWindowShowsThem) {
    struct Case {
        int code, from, to;
        std::string_view input;
        NumberMarks marks;
        std::string_view json;
    };
    // Length: 0 is metre in the lists; area: 평 and m².
    const Case cases[] = {
        {1, 0, 0, "1", kPoint, R"({"result":"1"})"},
        {1, 0, 0, "", kPoint, R"({"result":""})"},
        {1, 0, 0, "1,5", kComma, R"({"result":"1,5"})"},
        {1, 0, 0, "12345678", kPoint, R"({"result":"1.234568E7"})"},
        {1, 0, 0, "abc", kPoint, R"({"error":"'abc' is not a valid floating point value."})"},
        {1, 0, 0, "\"<x>\"", kPoint,
         R"({"error":"'\"<x>\"' is not a valid floating point value."})"},
        {1, 0, 0, "1e5000", kPoint,
         R"({"error":"'1e5000' is not a valid floating point value."})"},
        {0, 0, 0, "1", kPoint, R"({"error":"No such category"})"},
        {40, 0, 0, "1", kPoint, R"({"error":"No such category"})"},
        {1, -1, 0, "1", kPoint, R"({"error":"No such unit"})"},
        {1, 0, 9999, "1", kPoint, R"({"error":"No such unit"})"},
    };
    // Codes 0 and 40 lie just outside 1 to 39. 1e5000 is well formed but too large, and gets the
    // same error as letters do. 12345678 is rounded to seven significant digits.
    for (const Case& c : cases)
        EXPECT_EQ(ConvertJson(c.code, c.from, c.to, c.input, c.marks), c.json)
            << c.code << ' ' << c.from << ' ' << c.to << ' ' << c.input;
}

// A bare factor would give 180; the formula gives 100 * 9 / 5 + 32 = 212.
TEST(ConvertJson, TemperatureByItsFormula) {
    // Celsius to Fahrenheit.
    EXPECT_EQ(ConvertJson(15, 0, 1, "100", kPoint), R"({"result":"212"})");
}

TEST(PhraseJson, AnswersBestFirstWithWhatOpensTheWindowOnThem) {
    const std::string json = PhraseJson("3평 m²", kPoint);
    // Position 0 makes this a test of how the text begins, so the area reading must come first,
    // not merely be present.
    EXPECT_EQ(json.find(R"({"answers":[{"code":2,)"), 0u) << json;
    EXPECT_NE(json.find(R"("input":"3","line":"3 평 = 9.917355 m²","caption":"면적","failed":false)"),
              std::string::npos)
        << json;
}

TEST(PhraseJson, NothingForAnEmptyTextAndTheReasonForANonPhrase) {
    EXPECT_EQ(PhraseJson("", kPoint), R"({"answers":[]})");
    const std::string json = PhraseJson("3 quux", kPoint);
    // The error key tells an unreadable phrase from an empty one, which has no such key.
    EXPECT_EQ(json.find(R"({"answers":[],"error":")"), 0u) << json;
}

TEST(PhraseJson, InputTextInTheMarksGiven) {
    const std::string json = PhraseJson("1.234,5 m ft", kComma);
    EXPECT_NE(json.find(R"("input":"1234,5")"), std::string::npos) << json;
}

TEST(CatalogueJson, GridInTheWindowsOrderWithEveryUnit) {
    const std::string json = CatalogueJson();
    std::size_t last = 0;
    for (const int code : kCategoryGridOrder) {
        const Category& category = CategoryByCode(code);
        const std::string entry = "{\"code\":" + std::to_string(code) + ",\"caption\":" +
                                  JsonString(category.caption) + ",\"title\":" +
                                  JsonString(category.title) + ",\"units\":[";
        // Stops the test on a miss, since npos would spoil the position sums below.
        const std::size_t at = json.find(entry);
        ASSERT_NE(at, std::string::npos) << code;
        EXPECT_GT(at, last) << "category " << code << " out of the grid's order";
        last = at;
        std::string units;
        for (const UnitRow& unit : category.units) units += JsonString(unit.name) + ",";
        // Turns the last comma into the closing bracket, so the comparison also catches surplus
        // units. It needs at least one unit per category.
        units.back() = ']';
        EXPECT_EQ(json.compare(at + entry.size(), units.size(), units), 0) << code;
    }
    for (const auto& [name, text] : kWindowTexts)
        EXPECT_NE(json.find(JsonString(name) + ":" + JsonString(text)), std::string::npos) << name;
}

TEST(MarksFrom, SingleByteMarksOnly) {
    const NumberMarks de = MarksFrom(",", ".");
    EXPECT_EQ(de.decimal, ',');
    EXPECT_EQ(de.grouping, '.');
    // A narrow no-break space, as French groups digits, keeps the default.
    const NumberMarks fr = MarksFrom(",", "\u202f");
    // That space takes three bytes in UTF-8. The two marks are judged apart, so the decimal comma
    // is still taken.
    EXPECT_EQ(fr.decimal, ',');
    EXPECT_EQ(fr.grouping, ',');
}

}  // namespace
}  // namespace mevrano::web
