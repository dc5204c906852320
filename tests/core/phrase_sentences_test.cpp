// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions as Korean and English writers wrap them in a sentence: a
// statement checking a figure, a clause after the target, words for what
// is measured around the value, digits glued to a word and numbers in
// Sino-Korean syllables. Each row is checked against the window's
// conversion of the value the phrase means.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/added_units.h"
#include "core/phrase/phrase.h"
#include "tables/phrase_words.h"
#include "tests/core/phrase_rows.h"

namespace mevrano {
namespace {

// A phrase of one answer and the line it answers.
struct AnswerLine {
    const char* phrase;
    const char* line;
};

// The phrase's one answer, whose line is the row's.
PhraseAnswer ExpectOneAnswer(const AnswerLine& c) {
    const std::vector<PhraseAnswer> answers = AnswerPhrase(c.phrase);
    EXPECT_EQ(answers.size(), 1u) << c.phrase;
    if (answers.empty()) return {};
    EXPECT_EQ(PhraseAnswerLine(answers.front()), c.line) << c.phrase;
    return answers.front();
}

// A statement holds a claimed result: the first value is converted into the
// claimed unit, and the claimed number is neither the value nor added to it.
const Accepted kStatements[] = {
    {"1자는 30.3cm", "길이", "자", "cm", "1"},
    {"1자는30.3cm", "길이", "자", "cm", "1"},
    {"1인치는 약 2.5cm", "길이", "inch", "cm", "1"},
    {"100평은 330㎡ 정도", "면적", "평", "m²", "100"},
    {"1 foot is 0.3 m", "길이", "feet", "meter", "1"},
    {"1 foot is about 0.3 m", "길이", "feet", "meter", "1"},
    {"1 foot equals 0.3048 m", "길이", "feet", "meter", "1"},
    {"32°F = 0 °C", "온도", "화씨[F]", "섭씨[C]", "32"},
    {"32°F=0°C", "온도", "화씨[F]", "섭씨[C]", "32"},
    {"1 gal ≈ 3.8 L", "체적", "gal(US)", "liter", "1"},
    {"1 gal≈3.8 L", "체적", "gal(US)", "liter", "1"},
    {"1평 ≒ 3.3㎡", "면적", "평", "m²", "1"},
    {"1 ft = 12 in", "길이", "feet", "inch", "1"},
    {"1 kg는 2.2 lb인가요?", "질량", "kg", "파운드", "1"},
    {"1마일은 1.6km 맞나요", "길이", "mile", "km", "1"},
    {"섭씨 100도는 화씨 212도", "온도", "섭씨[C]", "화씨[F]", "100"},
    {"1 근은 600 g", "질량", "근", "gram", "1"},
};

TEST(PhraseSentencesTest, AStatementAnswersTheFirstValueInTheClaimedUnit) {
    for (const Accepted& c : kStatements) ExpectAccepted(c);
}

// The sum a value in parts would make is never what a statement answers:
// "1자는 30.3cm" once answered 60.6030303 cm.
TEST(PhraseSentencesTest, AStatementIsNoSum) {
    const AnswerLine cases[] = {
        {"1자는 30.3cm", "1 자 = 30.30303 cm\t길이"},
        {"1인치는 약 2.5cm", "1 inch = 2.54 cm\t길이"},
        {"1 foot is 0.3 m", "1 feet = 0.3048 meter\t길이"},
        {"32°F = 0 °C", "32 화씨[F] = 0 섭씨[C]\t온도"},
    };
    for (const AnswerLine& c : cases) ExpectOneAnswer(c);
    // A particle between two values in parts ends the first: no sum of 자 and cm.
    // nor does a claim in brackets
    EXPECT_THROW(AnswerPhrase("1gal(≈)3.8L"), PhraseError);
    for (const char* text : {"1자는 30.3cm", "2 ft는 3 in", "1시간은 60분"}) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(text);
        ASSERT_FALSE(answers.empty()) << text;
        const std::string typed(text);
        EXPECT_EQ(answers.front().value, typed.substr(0, 1)) << text;
    }
}

// A clause after the target: a closed set of verbs and endings.
const Accepted kClauses[] = {
    {"50평을 제곱미터로 바꾸면", "면적", "평", "m²", "50"},
    {"2마일은 몇 km가 되나요", "길이", "mile", "km", "2"},
    {"10파운드가 몇 kg인지 궁금해요", "질량", "파운드", "kg", "10"},
    {"10파운드가 몇 kg인지 알고 싶어요", "질량", "파운드", "kg", "10"},
    {"1마일을 km로 환산하면", "길이", "mile", "km", "1"},
    {"3평을 제곱미터로 계산하면", "면적", "평", "m²", "3"},
    {"5 feet를 cm로 전환하면", "길이", "feet", "cm", "5"},
    {"1 gallon은 몇 리터가 되는지", "체적", "gal(US)", "liter", "1"},
    {"1 inch는 몇 mm 나오나요", "길이", "inch", "mm", "1"},
    {"100 kg은 몇 파운드 정도", "질량", "kg", "파운드", "100"},
    {"키가 175cm인데 몇 피트인가요", "길이", "cm", "feet", "175"},
    {"몸무게가 80kg이면 몇 파운드", "질량", "kg", "파운드", "80"},
    {"섭씨 30도면 화씨로 몇 도", "온도", "섭씨[C]", "화씨[F]", "30"},
};

TEST(PhraseSentencesTest, AClauseAfterTheTargetIsReadPast) {
    for (const Accepted& c : kClauses) ExpectAccepted(c);
}

// Words for what is measured, with 의 or a particle, before or after the unit.
const Accepted kMeasured[] = {
    {"소고기 2근의 무게는 몇 kg", "질량", "근", "kg", "2"},
    {"모니터 크기 27인치는 몇 cm", "길이", "inch", "cm", "27"},
    {"100마력의 출력은 몇 kW", "동력", "PS(프랑스HP)", "kW", "100"},
    {"30평 아파트의 면적", "면적", "평", "m²", "30"},
    {"키 180cm는 몇 피트", "길이", "cm", "feet", "180"},
    {"30평 아파트의 넓이는 몇 제곱미터", "면적", "평", "m²", "30"},
    {"25평 아파트 면적은 몇 제곱미터", "면적", "평", "m²", "25"},
    {"우리집 32평 아파트는 몇 제곱미터인가요?", "면적", "평", "m²", "32"},
    {"TV 크기 55인치는 몇 센치인가요", "길이", "inch", "cm", "55"},
    {"65인치 티비는 몇 cm", "길이", "inch", "cm", "65"},
};

TEST(PhraseSentencesTest, WordsForWhatIsMeasuredArePassedOver) {
    for (const Accepted& c : kMeasured) ExpectAccepted(c);
}

// Digits glued after a Hangul word start the value; Sino-Korean numbers in
// syllables, each power of ten largest first.
const Accepted kGluedAndSino[] = {
    {"키180cm는 몇 피트", "길이", "cm", "feet", "180"},
    {"몸무게70kg 파운드", "질량", "kg", "파운드", "70"},
    {"삼십 평", "면적", "평", "m²", "30"},
    {"이백오십 그램", "질량", "gram", "kg", "250"},
    {"이백오십그램", "질량", "gram", "kg", "250"},
    {"십오 인치", "길이", "inch", "meter", "15"},
    {"천이백 미터", "길이", "meter", "km", "1200"},
    {"삼십만 원은 몇 도", "각", "원", "도", "300000"},
    {"구천구백구십구 평", "면적", "평", "m²", "9999"},
    {"만오천 원은 몇 도", "각", "원", "도", "15000"},
    {"일억이천 km", "길이", "km", "meter", "100002000"},
};

TEST(PhraseSentencesTest, GluedDigitsAndSinoKoreanNumbers) {
    for (const Accepted& c : kGluedAndSino) ExpectAccepted(c);
}

// Numbers and unit-like syllables inside ordinary words are no values.
TEST(PhraseSentencesTest, WordsOfKoreanLifeAreNoPhrase) {
    for (const char* text : {"십자가", "천리안", "2호선", "백두산", "제3자", "이사", "사이", "천만에요"}) {
        EXPECT_TRUE(TryAnswerPhrase(text).empty()) << text;
        EXPECT_THROW(AnswerPhrase(text), PhraseError) << text;
    }
}

// Spellings Koreans type, and what English leaves over from a formula or a
// form: each reads as the unit meant, and the answer names it by its list name.
const Accepted kSpellings[] = {
    {"3 키로미터 to m", "길이", "km", "meter", "3"},
    {"2 키로그램 to 파운드", "질량", "kg", "파운드", "2"},
    {"250그람", "질량", "gram", "kg", "250"},
    {"10 센치미터 to mm", "길이", "cm", "mm", "10"},
    {"10 밀리 to cm", "길이", "mm", "cm", "10"},
    {"500밀리 to 리터", "체적", "ml", "liter", "500"},
    {"500 미리리터 to 리터", "체적", "ml", "liter", "500"},
    {"10 평방미터 to 평", "면적", "m²", "평", "10"},
    {"2 헥타르 to 평", "면적", "헥타아르", "평", "2"},
    {"30평형", "면적", "평", "m²", "30"},
    {"32평형 아파트는 몇 제곱미터", "면적", "평", "m²", "32"},
    {"10평(坪) to m2", "면적", "평", "m²", "10"},
    {"10㎡(제곱미터) to 평", "면적", "m²", "평", "10"},
    {"몸무게 150파운드는 몇키로", "질량", "파운드", "kg", "150"},
    {"3마일은 몇키로", "길이", "mile", "km", "3"},
    {"10 m/s는 몇 킬로", "속도", "m/sec", "km/hr", "10"},
    {"10 m/s는 몇 키로야", "속도", "m/sec", "km/hr", "10"},
    {"=5kg lb", "질량", "kg", "파운드", "5"},
    {"5'9\": in cm", "길이", "inch", "cm", "69"},
    {"10 sq_ft to m2", "면적", "ft²", "m²", "10"},
    {"3 centimetr to mm", "길이", "cm", "mm", "3"},
    {"3 kilomter to mile", "길이", "km", "mile", "3"},
    {"10 mililiter to l", "체적", "ml", "liter", "10"},
    {"2 kilogarm to lb", "질량", "kg", "파운드", "2"},
    {"a: L", "체적", "liter", "ml", "1"},
};

TEST(PhraseSentencesTest, SpellingsPeopleType) {
    for (const Accepted& c : kSpellings) ExpectAccepted(c);
}

// A slip is read only where one name is that close; further off, or near
// two names, the word is refused, and a message quotes whole words.
const Refused kNotQuiteNames[] = {
    {"5 inchs to cm", "no unit named 'inchs'; did you mean \"inch\"?"},
    {"10 m/s to 킬로그램", "'m/s' (속도) and '킬로그램' (질량) measure different things"},
};

TEST(PhraseSentencesTest, NotQuiteNamesAreRefused) {
    for (const Refused& c : kNotQuiteNames) ExpectRefused(c);
}

// A result in two units is split from what the output box shows, to the
// digits the factors carry: the parts add up to the box's value.
TEST(PhraseSentencesTest, AResultInTwoUnitsAddsUpToTheShownValue) {
    const AnswerLine cases[] = {
        {"2.1 days to h min", "2.1 일 = 50 시간 24 분\t시간"},
        {"-2.1 days to h min", "-2.1 일 = -50 시간 -24 분\t시간"},
        {"1.5 weeks to days hours", "1.5 주 = 10 일 12 시간\t시간"},
        {"182.879999 cm to ft in", "182.879999 cm = 6 feet 0 inch\t길이"},
        {"185 cm in feet and inches", "185 cm = 6 feet 0.8346457 inch\t길이"},
    };
    for (const AnswerLine& c : cases) {
        const PhraseAnswer a = ExpectOneAnswer(c);
        if (a.category == nullptr) continue;
        const Extended shown = ParseNumber(ConvertText(*a.category, a.from, a.to, PhraseInputText(a)));
        const Extended parts = ParseNumber(a.result) + Convert(*a.category, a.secondTo, a.to, ParseNumber(a.remainder));
        EXPECT_EQ(FormatResult(parts), FormatResult(shown)) << c.phrase;
    }
}

// A value in parts is totalled in its smallest unit, whichever comes first.
TEST(PhraseSentencesTest, AValueInPartsSmallestFirstTotalsInTheSmallest) {
    const AnswerLine cases[] = {
        {"3 in + 1 ft to cm", "15 inch = 38.1 cm\t길이"},
        {"1 in 6 ft to cm", "73 inch = 185.42 cm\t길이"},
        {"30 seconds 2 minutes to h", "150 초 = 0.04166667 시간\t시간"},
        {"-3 in 1 ft to cm", "-15 inch = -38.1 cm\t길이"},
    };
    for (const AnswerLine& c : cases) ExpectOneAnswer(c);
    // Three parts are one value only largest first.
    for (const char* text : {"20 cm 2 km 300 m to mile", "1 km 1 m 1 km", "20 cm 300 m 2 km"})
        EXPECT_THROW(AnswerPhrase(text), PhraseError) << text;
}

// A price tag or a network's name holds a unit's name written against the
// number: no answer, in the launchers either, without a target that makes it one.
const Refused kEverydayTokens[] = {
    {"100원", "'100원' is no conversion without a unit to convert to"},
    {"1만원", "'1만원' is no conversion without a unit to convert to"},
    {"3천원", "'3천원' is no conversion without a unit to convert to"},
    {"5G", "'5G' is no conversion without a unit to convert to"},
};

TEST(PhraseSentencesTest, PricesAndNetworksAreNoUnits) {
    for (const Refused& c : kEverydayTokens) ExpectRefused(c);
    ExpectAccepted({"1원은 몇 도", "각", "원", "도", "1"});
    ExpectAccepted({"5 G to T", "자기장", "Gauss", "Tesla(T)", "5"});
    ExpectAccepted({"100원을 라디안으로", "각", "원", "라디안", "100"});
}

// Each refusal in both languages the interface speaks; the quoted words
// are the user's own, and a Korean particle fits the word before it.
TEST(PhraseSentencesTest, RefusalsSpeakTheInterfacesLanguage) {
    const struct {
        const char* phrase;
        const char* english;
        const char* korean;
    } cases[] = {
        {"5 그람즈", "no unit named '그람즈'; did you mean \"gram\"?", "'그람즈'라는 단위는 없습니다; \"gram\"을 찾으셨나요?"},
        {"5 floops", "no unit named 'floops'; did you mean \"feet\"?", "'floops'라는 단위는 없습니다; \"feet\"를 찾으셨나요?"},
        {"3 호선", "no unit named '호선'", "'호선'이라는 단위는 없습니다"},
        {"10 m/s to 킬로그램", "'m/s' (속도) and '킬로그램' (질량) measure different things",
         "'m/s'(속도)와 '킬로그램'(질량)은 서로 다른 양을 잽니다"},
        {"1 inch to kg", "'inch' (길이) and 'kg' (질량) measure different things",
         "'inch'(길이)와 'kg'(질량)은 서로 다른 양을 잽니다"},
        {"100원", "'100원' is no conversion without a unit to convert to", "'100원'은 바꿀 단위가 함께 있어야 변환합니다"},
        {"5G", "'5G' is no conversion without a unit to convert to", "'5G'는 바꿀 단위가 함께 있어야 변환합니다"},
        {"십자가", "no number at the start of '십자가'", "'십자가'의 앞에 수가 없습니다"},
        {"천리안", "no number at the start of '천리안'", "'천리안'의 앞에 수가 없습니다"},
        {"백두산", "no number at the start of '백두산'", "'백두산'의 앞에 수가 없습니다"},
        {"2호선", "no unit named '호선'", "'호선'이라는 단위는 없습니다"},
        {"1/0 in", "'1/0' divides by zero", "'1/0'은 0으로 나눕니다"},
        {"1,2.3 m", "'1,2.3' is not a number (the decimal mark is \".\")", "'1,2.3'은 수가 아닙니다 (소수점은 \".\")"},
        {"5 kg to", "no unit after 'to'", "'to' 뒤에 단위가 없습니다"},
        {"", "empty phrase", "빈 구절입니다"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(TryAnswerPhrase(c.phrase).empty()) << c.phrase;
        const auto message = [&](MessageLanguage language) {
            try {
                AnswerPhrase(c.phrase, {}, language);
            } catch (const PhraseError& e) {
                return e.Message();
            }
            return std::string("answered");
        };
        EXPECT_EQ(message(MessageLanguage::English), c.english) << c.phrase;
        EXPECT_EQ(message(MessageLanguage::Korean), c.korean) << c.phrase;
    }
}

// A word read past never hides a unit: "쌀 1되는 몇 kg" is 되 and a
// particle, not a clause's "되는".
TEST(PhraseSentencesTest, NoWordReadPastIsAUnit) {
    for (const auto list : {std::span<const std::string_view>(PhraseClauseWords),
                            std::span<const std::string_view>(PhraseMeasureWords),
                            std::span<const std::string_view>(PhraseFillerWords),
                            std::span<const std::string_view>(PhraseClaimWords)})
        for (const std::string_view word : list) EXPECT_TRUE(phrasing::ReadWordWithAdded(word).empty()) << word;
}

}  // namespace
}  // namespace mevrano
