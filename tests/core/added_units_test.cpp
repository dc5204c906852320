// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Units the lists lack ("1 치", "2 컵", "사과 한 근", "1 stone"): each read as
// its count of the listed unit it is defined by, its answers naming the
// variant, the window shown the listed unit's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/checked_arithmetic.h"
#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/added_unit_list.h"
#include "core/phrase/phrase.h"
#include "tables/added_units.h"
#include "tests/core/phrase_rows.h"

namespace mevrano {
namespace {

// A listed unit of each category the added units belong to, other than
// the ones they are defined by.
std::string_view TargetOf(int category) {
    switch (category) {
    case 1: return "meter";
    case 2: return "m²";
    case 3: return "liter";
    case 7: return "kg";
    }
    return {};
}

int IndexOf(const Category& category, std::string_view name) { return FindUnitIndex(category, name).value(); }

std::string Before(const AddedUnit& unit) { return unit.context == AddedContext::Produce ? "사과 " : ""; }

std::vector<std::string> Spellings(const AddedUnit& unit) {
    std::vector<std::string> spellings;
    for (const std::string_view s : unit.spellings)
        if (!s.empty()) spellings.emplace_back(s);
    return spellings;
}

// The answer of that unit among the phrase's, or null.
const PhraseAnswer* AnswerOf(const std::vector<PhraseAnswer>& answers, const AddedUnit& unit, bool asTarget) {
    const auto found = std::find_if(answers.begin(), answers.end(), [&](const PhraseAnswer& a) {
        return (asTarget ? a.toAdded : a.fromAdded) == &unit;
    });
    return found == answers.end() ? nullptr : &*found;
}

// Every spelling of every added unit, in a Korean and an English phrase, as
// source and as target: the 4-argument conversion of the listed unit, times
// the ratio or over it.
TEST(AddedUnits, EachReadsAsItsListedUnitTimesItsRatio) {
    for (const AddedUnit& unit : AddedUnits) {
        const Category& category = CategoryByCode(unit.category);
        const int listed = IndexOf(category, unit.unit);
        const int other = IndexOf(category, TargetOf(unit.category));
        const Extended ratio = ParseNumber(unit.ratio);
        for (const std::string& spelling : Spellings(unit)) {
            for (const std::string& phrase : {Before(unit) + "2.5 " + spelling + "는 몇 " + std::string(TargetOf(unit.category)),
                                              Before(unit) + "2.5 " + spelling + " to " + std::string(TargetOf(unit.category))}) {
                const std::vector<PhraseAnswer> answers = AnswerPhrase(phrase);
                const PhraseAnswer* answer = AnswerOf(answers, unit, false);
                ASSERT_NE(answer, nullptr) << phrase;
                EXPECT_EQ(answer->category, &category) << phrase;
                EXPECT_EQ(answer->from, listed) << phrase;
                EXPECT_EQ(answer->to, other) << phrase;
                EXPECT_EQ(answer->value, "2.5") << phrase;
                EXPECT_EQ(answer->result, FormatResult(Convert(category, listed, other, Mul(2.5L, ratio)))) << phrase;
                // The window, opened on the listed unit with the value in it, shows the same.
                EXPECT_EQ(ConvertText(category, listed, other, PhraseInputText(*answer)), answer->result) << phrase;
            }
            const std::string phrase = Before(unit) + "3 " + std::string(TargetOf(unit.category)) + " to " + spelling;
            const std::vector<PhraseAnswer> answers = AnswerPhrase(phrase);
            const PhraseAnswer* answer = AnswerOf(answers, unit, true);
            ASSERT_NE(answer, nullptr) << phrase;
            EXPECT_EQ(answer->from, other) << phrase;
            EXPECT_EQ(answer->to, listed) << phrase;
            EXPECT_EQ(answer->result, FormatResult(Div(Convert(category, other, listed, 3), ratio))) << phrase;
        }
    }
}

// A ratio that is a power of ten shifts the typed text: the window gets
// exactly 자/10, not a product in binary.
TEST(AddedUnits, TheWindowGetsTheValueInTheListedUnit) {
    const struct {
        const char* phrase;
        const char* input;
        const char* from;
    } cases[] = {
        {"1 치 m", "0.1", "자"},
        {"3.7 푼 mm", "0.037", "자"},
        {"2 섬 되", "20", "말"},
        {"1 cup ml", "236.5882365", "ml"},
        {"3 tsp ml", "14.78676478125", "ml"},
        {"1 stone kg", "14", "파운드"},
        {"10 ozt g", "311.034768", "gram"},
        {"1,5 컵 ml", "300", "ml"},
    };
    for (const auto& c : cases) {
        const NumberMarks marks = std::string_view(c.phrase).find(',') != std::string_view::npos ? kCommaMarks : NumberMarks{};
        const PhraseAnswer answer = AnswerPhrase(c.phrase, marks).front();
        EXPECT_EQ(UnitName(answer, answer.from), c.from) << c.phrase;
        EXPECT_EQ(PhraseInputText(answer, marks), c.input) << c.phrase;
    }
}

std::vector<std::string> Lines(std::string_view phrase) {
    std::vector<std::string> lines;
    for (const PhraseAnswer& answer : AnswerPhrase(phrase)) lines.push_back(PhraseAnswerLine(answer));
    return lines;
}

// A name of several units answers each, labelled: the Korean kitchen's
// first for a Hangul name, the US one first for an English name; a name
// of two quantities is decided by the other unit.
TEST(AddedUnits, EveryReadingAnswersLabelledInItsOrder) {
    const struct {
        const char* phrase;
        std::vector<std::string> lines;
    } cases[] = {
        {"1 컵은 몇 ml",
         {"1 컵(한국 200 ml) = 200 ml\t체적", "1 cup(US) = 236.5882 ml\t체적", "1 cup(US 영양표시 240 ml) = 240 ml\t체적",
          "1 cup(미터법 250 ml) = 250 ml\t체적"}},
        {"1 cup to ml",
         {"1 cup(US) = 236.5882 ml\t체적", "1 cup(US 영양표시 240 ml) = 240 ml\t체적", "1 cup(미터법 250 ml) = 250 ml\t체적",
          "1 컵(한국 200 ml) = 200 ml\t체적"}},
        {"1 US cup in ml", {"1 cup(US) = 236.5882 ml\t체적"}},
        {"2 metric cups to ml", {"2 cup(미터법 250 ml) = 500 ml\t체적"}},
        {"1 큰술은 몇 ml", {"1 큰술(한국 15 ml) = 15 ml\t체적", "1 tbsp(US) = 14.78676 ml\t체적"}},
        {"1 tbsp to ml", {"1 tbsp(US) = 14.78676 ml\t체적", "1 tbsp(미터법 15 ml) = 15 ml\t체적"}},
        {"1 작은술은 몇 ml", {"1 작은술(한국 5 ml) = 5 ml\t체적", "1 tsp(US) = 4.928922 ml\t체적"}},
        {"2 teaspoons to ml", {"2 tsp(US) = 9.857843 ml\t체적", "2 tsp(미터법 5 ml) = 10 ml\t체적"}},
        {"1 밥숟가락은 몇 ml", {"1 밥숟가락(큰술 15 ml) = 15 ml\t체적"}},
        {"1 종이컵은 몇 ml", {"1 종이컵(약 180 ml) = 180 ml\t체적"}},
        {"2 T to ml", {"2 tbsp(US) = 29.57353 ml\t체적", "2 tbsp(미터법 15 ml) = 30 ml\t체적"}},
        {"15 ml to t", {"15 ml = 3.043262 tsp(US)\t체적", "15 ml = 3 tsp(미터법 5 ml)\t체적"}},
        {"500 ml는 몇 컵",
         {"500 ml = 2.5 컵(한국 200 ml)\t체적", "500 ml = 2.113376 cup(US)\t체적",
          "500 ml = 2.083333 cup(US 영양표시 240 ml)\t체적", "500 ml = 2 cup(미터법 250 ml)\t체적"}},
        // The other unit decides between the quantities of a name.
        {"3 홉 m2", {"3 홉(1/10 평) = 0.9917355 m²\t면적"}},
        {"3 홉 리터", {"3 홉 = 0.5411724 liter\t체적"}},
        {"10 작은 몇 평", {"10 작(1/100 평) = 0.1 평\t면적"}},
        // Both quantities know both names: each reading answers.
        {"10 작은 몇 홉", {"10 작(1/100 평) = 1 홉(1/10 평)\t면적", "10 작(1/10 홉) = 1 홉\t체적"}},
        {"5 푼은 몇 cm", {"5 푼(1/100 자) = 1.515152 cm\t길이"}},
        {"5 푼은 몇 그램", {"5 푼(1/10 돈) = 1.875 gram\t질량"}},
        {"1 냥은 몇 g", {"1 냥(10 돈) = 37.5 gram\t질량"}},
        {"1 자는 몇 치", {"1 자 = 10 치(1/10 자)\t길이"}},
        {"1 정은 몇 간", {"1 정(60 간) = 60 간(6 자)\t길이"}},
        {"1 섬은 몇 되", {"1 섬(10 말) = 100 되\t체적"}},
        {"1 석 to liter", {"1 섬(10 말) = 180.3908 liter\t체적"}},
        {"1 무는 몇 평", {"1 무(30 평) = 30 평\t면적"}},
        {"1 stone to kg", {"1 stone(14 lb) = 6.350293 kg\t질량"}},
        {"12 stones in lb", {"12 stone(14 lb) = 168 파운드\t질량"}},
        {"1 troy ounce to g", {"1 troy ounce(31.1034768 g) = 31.10348 gram\t질량"}},
        {"2 트로이온스는 몇 돈", {"2 troy ounce(31.1034768 g) = 16.58852 돈\t질량"}},
        // A value in parts, in the last part's unit.
        {"5자 3치는 몇 cm", {"53 치(1/10 자) = 160.6061 cm\t길이"}},
        {"3 자 2 치 5 푼 to cm", {"325 푼(1/100 자) = 98.48485 cm\t길이"}},
        {"금 1돈 5푼은 몇 g", {"15 푼(1/10 돈) = 5.625 gram\t질량"}},
        {"1 stone 3 lb to kg", {"17 파운드 = 7.71107 kg\t질량"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.phrase), c.lines) << c.phrase;
}

// Without a target a name of two quantities answers in both: the listed
// unit's first, then the added ones in the table's order.
TEST(AddedUnits, WithoutATargetEachQuantityOfANameAnswers) {
    const auto categoriesOf = [](const char* phrase) {
        std::vector<std::string> captions;
        for (const PhraseAnswer& answer : AnswerPhrase(phrase)) {
            const std::string caption(answer.category->caption);
            if (std::find(captions.begin(), captions.end(), caption) == captions.end()) captions.push_back(caption);
        }
        return captions;
    };
    EXPECT_EQ(categoriesOf("3 홉"), (std::vector<std::string>{"체적", "면적"}));
    EXPECT_EQ(categoriesOf("5 푼"), (std::vector<std::string>{"길이", "질량"}));
    EXPECT_EQ(categoriesOf("1 작"), (std::vector<std::string>{"면적", "체적"}));
    // The unit an added one is defined by is among its answers: "1 치" is 0.1 자.
    const std::vector<std::string> lines = Lines("1 치");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 치(1/10 자) = 0.1 자\t길이"), lines.end());
}

// A word before the value picks the market's 근 for fruit and vegetables;
// meat's, and a bare 근, is the listed one.
TEST(AddedUnits, AWordBeforeTheValuePicksTheMarketsGeun) {
    const struct {
        const char* phrase;
        std::vector<std::string> lines;
    } cases[] = {
        {"사과 한 근은 몇 그램", {"사과 1 근(과일·채소 400 g) = 400 gram\t질량"}},
        {"채소 두 근은 몇 kg", {"채소 2 근(과일·채소 400 g) = 0.8 kg\t질량"}},
        {"감자 3근은 몇 kg", {"감자 3 근(과일·채소 400 g) = 1.2 kg\t질량"}},
        {"사과 2 kg은 몇 근", {"사과 2 kg = 5 근(과일·채소 400 g)\t질량"}},
        {"돼지고기 한 근은 몇 그램", {"1 근 = 600 gram\t질량"}},
        {"소고기 반 근은 몇 그램", {"0.5 근 = 300 gram\t질량"}},
        {"한 근은 몇 그램", {"1 근 = 600 gram\t질량"}},
        {"삼겹살 두 근은 몇 kg", {"2 근 = 1.2 kg\t질량"}},
        // Only a word before the value: after it, the word is no context.
        {"1 근 사과는 몇 그램", {"1 근 = 600 gram\t질량"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.phrase), c.lines) << c.phrase;
    // The window opens on gram with the value in it.
    const PhraseAnswer answer = AnswerPhrase("사과 한 근은 몇 그램").front();
    EXPECT_EQ(UnitName(answer, answer.from), "gram");
    EXPECT_EQ(PhraseInputText(answer), "400");
}

const Refused kRefusedAdded[] = {
    // A density is not a unit: no mass from a volume.
    {"쌀 1되는 몇 kg", "'되' (체적) and 'kg' (질량) measure different things"},
    {"1 컵은 몇 g", "'컵' (체적) and 'g' (질량) measure different things"},
    {"2 cups to kg", "'cups' (체적) and 'kg' (질량) measure different things"},
    {"사과 한 근은 몇 ml", "'근' (질량) and 'ml' (체적) measure different things"},
    // "T" and "t" are a tablespoon and a teaspoon only beside a volume.
    {"2 T to kg", "'T' (자기장) and 'kg' (질량) measure different things"},
    // A part whose name means several units would leave the sum's unit unsaid.
    {"1 cup 2 tbsp to ml", "no unit named '2 tbsp to ml'"},
};

TEST(AddedUnits, RefusalsStayClear) {
    for (const Refused& c : kRefusedAdded) ExpectRefused(c);
}

// "T" and "t" alone are the tesla and the ton, as before.
TEST(AddedUnits, TAndTAloneKeepTheirListedUnits) {
    for (const char* phrase : {"2 T", "2 t", "1 kg to t"}) {
        for (const PhraseAnswer& answer : AnswerPhrase(phrase)) {
            EXPECT_EQ(answer.fromAdded, nullptr) << phrase;
            EXPECT_EQ(answer.toAdded, nullptr) << phrase;
        }
    }
}

// The listing names every added unit with its definition by a listed unit.
TEST(AddedUnits, TheListingDefinesEachByAListedUnit) {
    const std::vector<AddedUnitDefinition> list = AddedUnitDefinitions();
    ASSERT_EQ(list.size(), std::size(AddedUnits));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AddedUnit& unit = AddedUnits[i];
        EXPECT_EQ(list[i].name, std::string(unit.name) + "(" + std::string(unit.label) + ")");
        EXPECT_TRUE(FindUnitIndex(*list[i].category, list[i].unit).has_value()) << list[i].name;
        EXPECT_GT(ParseNumber(list[i].ratio), 0) << list[i].name;
        EXPECT_FALSE(list[i].spellings.empty()) << list[i].name;
        EXPECT_FALSE(list[i].source.empty()) << list[i].name;
    }
}

}  // namespace
}  // namespace mevrano
