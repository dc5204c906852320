// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue.h"
#include "tables/window_texts.h"

namespace mevrano::web {
namespace {

// The decimal mark comes first, then the grouping mark: kPoint reads "1,234.5" and kComma reads
// "1.234,5".
constexpr NumberMarks kPoint{'.', ','};
constexpr NumberMarks kComma{',', '.'};

// The result includes the surrounding quotes. Quotes, backslashes and control characters are
// escaped, and DEL (0x7f) as well; UTF-8 text and "<", ">" and "&" pass through, so the page
// itself must not insert a string as markup.
TEST(JsonString, EscapesWhatJsonRequires) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    // The text with a NUL is given its length, 5, because a view made from the bare literal would
    // end at the NUL and never test what follows it.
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

// An answer holds either "result" or "error". Codes run from 1 to 39, so 0 and 40 are refused, as
// are rows outside the lists; an empty input is no error and gives an empty result. Results keep
// seven significant digits: 12345678 becomes 1.234568E7.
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
    // The whole answer is compared, so a change in spacing, key names or message wording fails
    // here.
    for (const Case& c : cases)
        EXPECT_EQ(ConvertJson(c.code, c.from, c.to, c.input, c.marks), c.json)
            << c.code << ' ' << c.from << ' ' << c.to << ' ' << c.input;
}

// The page shows what would hide or reorder the typed words as escapes, a
// backslash as typed; the JSON then escapes each backslash once more.
TEST(ConvertJson, ErrorsShowHiddenAndReorderingCharactersEscaped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5\u202emc", R"({"error":"'5\\u{202E}mc' is not a valid floating point value."})"},
        {"\u20665\u2069", R"({"error":"'\\u{2066}5\\u{2069}' is not a valid floating point value."})"},
        {"1\u200b2", R"({"error":"'1\\u{200B}2' is not a valid floating point value."})"},
        {"\ufeff5", R"({"error":"'\\u{FEFF}5' is not a valid floating point value."})"},
        {"1\u20282", R"({"error":"'1\\u{2028}2' is not a valid floating point value."})"},
        {"\x1b[2J", R"({"error":"'\\x1b[2J' is not a valid floating point value."})"},
        {"1\\2", R"({"error":"'1\\2' is not a valid floating point value."})"},
    };
    for (const auto& [input, json] : cases) EXPECT_EQ(ConvertJson(1, 0, 0, input, kPoint), json) << input;
}

// Rows 0 and 1 of category 15. 100 × 9/5 + 32 = 212, which a single factor could not give, because
// the two scales have different zero points.
TEST(ConvertJson, TemperatureByItsFormula) {
    // Celsius to Fahrenheit.
    EXPECT_EQ(ConvertJson(15, 0, 1, "100", kPoint), R"({"result":"212"})");
}

// The NUL is shown as an escape, as every control is; the text goes on.
TEST(ConvertJson, TheWholeTextEvenPastANul) {
    // The literal is split because "\02" would be read as one octal character. The length is given
    // so that the view runs past the NUL; the "2" in the message shows that it was not cut there.
    EXPECT_EQ(ConvertJson(1, 0, 0, std::string_view("1\0" "2", 3), kPoint),
              R"({"error":"'1\\x002' is not a valid floating point value."})");
}

TEST(UnitsJson, TheValueInEveryUnitOrWhyNot) {
    // Area: 평 is 20, m² 6 in the list.
    const std::string json = UnitsJson(2, 20, "3", kPoint);
    // find returning 0 pins the start of the answer. The first row is 10^28 times the m² figure,
    // so a reordered list shows up here.
    ASSERT_EQ(json.find(R"({"rows":[{"result":"9.917355E28"},)"), 0u) << json;
    EXPECT_NE(json.find(R"({"result":"9.917355"},)"), std::string::npos) << json;
    const std::size_t rows = CategoryByCode(2).units.size();
    std::size_t count = 0;
    for (std::size_t at = json.find("{\"result\""); at != std::string::npos;
         at = json.find("{\"result\"", at + 1))
        ++count;
    // One result per unit of the category: no row is missing and none has turned into an error.
    EXPECT_EQ(count, rows);
    // An input that cannot be read, or a bad category or unit, gives one error for the whole
    // answer instead of rows.
    EXPECT_EQ(UnitsJson(2, 20, "abc", kPoint), R"({"error":"'abc' is not a valid floating point value."})");
    EXPECT_EQ(UnitsJson(1, 0, "1,5", kComma).find(R"({"rows":[{"result":"1,5"},)"), 0u);
    EXPECT_EQ(UnitsJson(1, 0, "", kPoint).find(R"({"rows":[{"result":""},)"), 0u);
    EXPECT_EQ(UnitsJson(40, 0, "1", kPoint), R"({"error":"No such category"})");
    EXPECT_EQ(UnitsJson(1, 99, "1", kPoint), R"({"error":"No such unit"})");
}

TEST(UnitsJson, ARowThatOverflowsFailsAlone) {
    // The largest value in the smallest unit of length: the others hold it.
    const std::string json = UnitsJson(1, 4, "1e4930", kPoint);
    EXPECT_EQ(json.find(R"({"rows":[)"), 0u) << json;
    EXPECT_NE(json.find(R"({"error":)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"({"result":"1E4930"})"), std::string::npos) << json;
}

// A unit against itself gives one statement, not the same one twice. Numbers use the decimal mark
// given. Category 15 has only the rows 0 to 3 (C, F, K, R), so row 4 is refused.
TEST(HowJson, OneOfEachUnitInTheOtherOrTheFormula) {
    struct Case {
        int code, from, to;
        NumberMarks marks;
        std::string_view json;
    };
    const Case cases[] = {
        {2, 20, 6, kPoint, R"({"how":"1 평 = 3.305785 m² · 1 m² = 0.3025 평"})"},
        {2, 20, 6, kComma, R"({"how":"1 평 = 3,305785 m² · 1 m² = 0,3025 평"})"},
        {2, 20, 20, kPoint, R"({"how":"1 평 = 1 평"})"},
        {15, 0, 1, kPoint, R"({"how":"F = C × 9/5 + 32 · C = (F − 32) × 5/9"})"},
        {15, 2, 3, kPoint, R"({"how":"R = (K − 273) × 9/5 + 32 + 460 · K = (R − 460 − 32) × 5/9 + 273"})"},
        {15, 1, 1, kPoint, R"({"how":"F = F"})"},
        {0, 0, 0, kPoint, R"({"error":"No such category"})"},
        {15, 0, 4, kPoint, R"({"error":"No such unit"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(HowJson(c.code, c.from, c.to, c.marks), c.json);
}

// Each formula the line shows gives what the converter computes, for a
// value whose every step is exact.
TEST(HowJson, TheTemperatureFormulasAreTheConvertersOwn) {
    // Cuts the value out of {"result":"..."}: 11 characters before it and 2 after, 13 in all. The
    // view points into the string passed in, so it must be used before that string is gone.
    const auto value = [](std::string_view json) { return json.substr(11, json.size() - 13); };
    // 100 C is 212 F, 373 K and 672 R, and back.
    const std::string_view degrees[] = {"100", "212", "373", "672"};
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to)
            EXPECT_EQ(value(ConvertJson(15, from, to, degrees[from], kPoint)), degrees[to])
                << from << " " << to;
}

TEST(PhraseJson, AnswersBestFirstWithWhatOpensTheWindowOnThem) {
    const std::string json = PhraseJson("3평 m²", kPoint);
    // A match at 0 makes area the first answer in the list; the next check finds the remaining
    // members wherever they stand.
    EXPECT_EQ(json.find(R"({"answers":[{"code":2,)"), 0u) << json;
    EXPECT_NE(json.find(R"("input":"3","line":"3 평 = 9.917355 m²","caption":"면적","failed":false)"),
              std::string::npos)
        << json;
}

// A unit the lists lack: the line names its variant, and the window opens
// on the listed unit with the value in it.
TEST(PhraseJson, AnAddedUnitOpensTheWindowOnItsListedUnit) {
    // The input keeps more digits than the line shows: 236.5882365 for the box against 236.5882 in
    // the text, so the window converts the unrounded value.
    const std::string json = PhraseJson("1 cup to ml", kPoint);
    EXPECT_EQ(json.find(R"({"answers":[{"code":3,"from":1,"to":1,"input":"236.5882365","line":"1 cup(US) = 236.5882 ml",)"),
              0u)
        << json;
    // The word before the number is kept in the line and decides the variant: 근 counts as 400 g
    // here.
    EXPECT_NE(PhraseJson("사과 한 근은 몇 그램", kPoint).find(R"("line":"사과 1 근(과일·채소 400 g) = 400 gram")"),
              std::string::npos);
}

TEST(PhraseJson, NothingForAnEmptyTextAndTheReasonForANonPhrase) {
    // An empty text has no "error" member at all; a text that cannot be understood has an empty
    // list and a reason.
    EXPECT_EQ(PhraseJson("", kPoint), R"({"answers":[]})");
    const std::string json = PhraseJson("3 quux", kPoint);
    EXPECT_EQ(json.find(R"({"answers":[],"error":")"), 0u) << json;
}

TEST(PhraseJson, TheWholeTextEvenPastANul) {
    const std::string json = PhraseJson(std::string_view("1\0" "2 m ft", 7), kPoint);
    EXPECT_EQ(json.find(R"({"answers":[],"error":")"), 0u) << json;
    // The NUL is shown as an escape, as every control is; the text goes on.
    EXPECT_NE(json.find(R"(\\x002 m)"), std::string::npos) << json;
}

TEST(PhraseJson, TheReasonShowsHiddenCharactersEscaped) {
    // The hidden character is not dropped to make "inch": the word stays unknown, and the nearest
    // unit is only suggested.
    EXPECT_EQ(PhraseJson("5 in\u200bch", kPoint),
              R"({"answers":[],"error":"'in\\u{200B}ch'라는 단위는 없습니다; \"inch\"를 찾으셨나요?"})");
}

TEST(PhraseJson, InputTextInTheMarksGiven) {
    // The grouping mark is taken out and the decimal mark kept, so "1.234,5" becomes "1234,5",
    // which can be read again with the same marks.
    const std::string json = PhraseJson("1.234,5 m ft", kComma);
    EXPECT_NE(json.find(R"("input":"1234,5")"), std::string::npos) << json;
}

TEST(CatalogueJson, GridInTheWindowsOrderWithEveryUnit) {
    const std::string json = CatalogueJson();
    // Each entry must begin further on than the one before it, which is how the grid's order is
    // checked. Starting from 0 works because the first entry stands inside the outer object.
    std::size_t last = 0;
    for (const int code : kCategoryGridOrder) {
        const Category& category = CategoryByCode(code);
        const std::string entry = "{\"code\":" + std::to_string(code) + ",\"caption\":" +
                                  JsonString(category.caption) + ",\"title\":" +
                                  JsonString(category.title) + ",\"units\":[";
        const std::size_t at = json.find(entry);
        // ASSERT rather than EXPECT, since the position is used in the comparisons below and npos
        // would make them meaningless.
        ASSERT_NE(at, std::string::npos) << code;
        EXPECT_GT(at, last) << "category " << code << " out of the grid's order";
        last = at;
        std::string units;
        for (const UnitRow& unit : category.units) units += JsonString(unit.name) + ",";
        // Turns the last comma into the closing bracket. This relies on every category having at
        // least one unit, as back() on an empty string is undefined.
        units.back() = ']';
        // Compared from just after the opening bracket through the closing one, so a unit that is
        // missing, added or out of order fails.
        EXPECT_EQ(json.compare(at + entry.size(), units.size(), units), 0) << code;
    }
    for (const auto& [name, text] : kWindowTexts)
        EXPECT_NE(json.find(JsonString(name) + ":" + JsonString(text)), std::string::npos) << name;
}

// A mark is held in a single char. U+202F takes three bytes in UTF-8 and cannot fit, so the
// grouping stays ',' even though the decimal mark is ',' too.
TEST(MarksFrom, SingleByteMarksOnly) {
    const NumberMarks de = MarksFrom(",", ".");
    EXPECT_EQ(de.decimal, ',');
    EXPECT_EQ(de.grouping, '.');
    // A narrow no-break space, as French groups digits, keeps the default.
    const NumberMarks fr = MarksFrom(",", "\u202f");
    EXPECT_EQ(fr.decimal, ',');
    EXPECT_EQ(fr.grouping, ',');
}

}  // namespace
}  // namespace mevrano::web
