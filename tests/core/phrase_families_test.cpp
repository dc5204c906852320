// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phrases in the shapes people type beyond "number, unit, target": Korean
// word order and number words, English questions, full-width forms,
// fractions, other spellings and metric prefixes. Each row is checked
// against the window's conversion of the value the phrase means.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/phrase.h"
#include "tests/core/phrase_rows.h"

namespace mevrano {
namespace {

const Accepted kKorean[] = {
    // the quantity's word before the number
    {"섭씨 36.5도", "온도", "섭씨[C]", "화씨[F]", "36.5"},
    {"화씨 451도는 섭씨로", "온도", "화씨[F]", "섭씨[C]", "451"},
    {"화씨 100을 섭씨로", "온도", "화씨[F]", "섭씨[C]", "100"},
    {"시속 80km", "속도", "km/hr", "m/sec", "80"},
    {"시속 60 마일을 km/h로", "속도", "mile/hr", "km/hr", "60"},
    {"초속 3m를 시속으로", "속도", "m/sec", "km/hr", "3"},
    // and before the target's unit
    {"섭씨 100도는 화씨 몇 도", "온도", "섭씨[C]", "화씨[F]", "100"},
    {"화씨 451도는 섭씨 몇 도야?", "온도", "화씨[F]", "섭씨[C]", "451"},
    {"시속 100km는 초속 몇 m", "속도", "km/hr", "m/sec", "100"},
    {"초속 3m를 시속 몇 km로", "속도", "m/sec", "km/hr", "3"},
    {"분속 100m", "속도", "m/min", "m/sec", "100"},
    {"영하 5도", "온도", "섭씨[C]", "화씨[F]", "-5"},
    {"섭씨 영하 12도를 화씨로", "온도", "섭씨[C]", "화씨[F]", "-12"},
    {"영하 40도 화씨로", "온도", "섭씨[C]", "화씨[F]", "-40"},
    // a sign typed as well says the same: no double negative
    {"영하 -5도", "온도", "섭씨[C]", "화씨[F]", "-5"},
    {"영하 −5도", "온도", "섭씨[C]", "화씨[F]", "-5"},
    {"영하 +5도", "온도", "섭씨[C]", "화씨[F]", "-5"},
    // number words
    {"반 평", "면적", "평", "m²", "0.5"},
    {"한 근 반", "질량", "근", "kg", "1.5"},
    {"3시간 반 분으로", "시간", "시간", "분", "3.5"},
    {"삼 평", "면적", "평", "m²", "3"},
    {"두 근은 몇 그램", "질량", "근", "gram", "2"},
    {"다섯 자는 몇 cm", "길이", "자", "cm", "5"},
    {"열 평", "면적", "평", "m²", "10"},
    // large-number words shift the typed number
    {"3만 평", "면적", "평", "m²", "30000"},
    {"1.2억 km", "길이", "km", "meter", "120000000"},
    {"5천 미터", "길이", "meter", "km", "5000"},
    {"2백 그램", "질량", "gram", "kg", "200"},
    {"2.5천만 평", "면적", "평", "m²", "25000000"},
    {"0.5만 평", "면적", "평", "m²", "5000"},
    {"2백억 km", "길이", "km", "meter", "20000000000"},
    {"1e4932억 m to km", "길이", "meter", "km", "1e4940"},
    // an exponent past any shift is left as typed, for the window to refuse
    {"9e99999999999999999999천 m to km", "길이", "meter", "km", "9e99999999999999999999"},
    {"9e+99999999999999999999천 m to km", "길이", "meter", "km", "9e+99999999999999999999"},
    // groups of digits, each below the one before, added as whole numbers
    {"3만5천 평", "면적", "평", "m²", "35000"},
    {"3만 5천 평은 몇 m2", "면적", "평", "m²", "35000"},
    {"1억 2천만 km", "길이", "km", "meter", "120000000"},
    {"1조 2억 3만 4천 원", "각", "원", "도", "1000200034000"},
    // a number word with large-number words against it
    {"삼만 평", "면적", "평", "m²", "30000"},
    {"오천 미터를 km로", "길이", "meter", "km", "5000"},
    {"천만 원", "각", "원", "도", "10000000"},
    // endings and commands
    {"3평은 몇 제곱미터야", "면적", "평", "m²", "3"},
    {"3평은 몇 제곱미터인가요?", "면적", "평", "m²", "3"},
    {"5 피트는 몇 센티미터예요", "길이", "feet", "cm", "5"},
    {"3평 몇 제곱미터일까요", "면적", "평", "m²", "3"},
    {"1 kg 몇이야", "질량", "kg", "gram", "1"},
    {"3 ft는 몇 cm야?", "길이", "feet", "cm", "3"},
    {"10kg 파운드로 변환해줘", "질량", "kg", "파운드", "10"},
    {"1마일 km로 바꿔줘", "길이", "mile", "km", "1"},
    {"100 화씨 섭씨로 환산하면", "온도", "화씨[F]", "섭씨[C]", "100"},
    {"2 갤런 리터로 변환할 때", "체적", "gal(US)", "liter", "2"},
    {"1 인치는 얼마야", "길이", "inch", "meter", "1"},
    // words for what is measured, passed over
    {"아파트 84㎡는 몇 평", "면적", "m²", "평", "84"},
    {"삼겹살 두 근은 몇 kg", "질량", "근", "kg", "2"},
    {"삼겹살 두 근 반은 몇 kg이야?", "질량", "근", "kg", "2.5"},
    // and after the source, with its particle
    {"30평 아파트는 몇 제곱미터", "면적", "평", "m²", "30"},
    {"84㎡ 아파트는 몇 평이야?", "면적", "m²", "평", "84"},
    {"32인치 TV는 몇 cm", "길이", "inch", "cm", "32"},
    // a unit whose name starts like a large-number word
    {"3천문학단위 km", "길이", "천문학단위", "km", "3"},
    // number words written against the unit
    {"한근", "질량", "근", "kg", "1"},
    {"두근은 몇 그램", "질량", "근", "gram", "2"},
    {"반근", "질량", "근", "kg", "0.5"},
    {"세시간 반", "시간", "시간", "초", "3.5"},
    {"세시간 반은 몇 분", "시간", "시간", "분", "3.5"},
    {"한평은 몇 제곱미터", "면적", "평", "m²", "1"},
    {"다섯마일을 km로", "길이", "mile", "km", "5"},
};

const Accepted kEnglish[] = {
    {"how many inches in a foot", "길이", "feet", "inch", "1"},
    {"How many meters are in 3 miles", "길이", "mile", "meter", "3"},
    {"how much is 2 kg in lb", "질량", "kg", "파운드", "2"},
    {"what is 40 C in F", "온도", "섭씨[C]", "화씨[F]", "40"},
    {"what's 1 acre in m2", "면적", "에이커", "m²", "1"},
    {"convert 12 psi to bar", "압력", "psi", "bar", "12"},
    {"2 bar = ? psi", "압력", "bar", "psi", "2"},
    {"2 bar =? psi", "압력", "bar", "psi", "2"},
    // a question mark for the target, with none named, asks for every one
    {"2 bar = ?", "압력", "bar", "Pa(N/m²", "2"},
    {"10 kg →?", "질량", "kg", "gram", "10"},
    {"10 kg ->？", "질량", "kg", "gram", "10"},
    {"10 kg → ? lb", "질량", "kg", "파운드", "10"},
    {"2 bar equals how many psi", "압력", "bar", "psi", "2"},
    {"3 ft is what in cm", "길이", "feet", "cm", "3"},
    {"12 kg lb conversion", "질량", "kg", "파운드", "12"},
    {"feet in 3 meters", "길이", "meter", "feet", "3"},
    {"grams from 2 ounces", "질량", "온스", "gram", "2"},
    {"how many cm is 3 ft", "길이", "feet", "cm", "3"},
    {"how many feet in a yard", "길이", "yard", "feet", "1"},
    {"half a mile in km", "길이", "mile", "km", "0.5"},
    {"a quarter inch to mm", "길이", "inch", "mm", "0.25"},
    {"two feet to cm", "길이", "feet", "cm", "2"},
    {"ten kg in lb", "질량", "kg", "파운드", "10"},
    {"6 ft to in", "길이", "feet", "inch", "6"},
    {"room 12 m2 in sq ft", "면적", "m²", "ft²", "12"},
    {"half a mile in km", "길이", "mile", "km", "0,5", kCommaMarks},
    {"two and a half feet to cm", "길이", "feet", "cm", "2.5"},
    {"2 and a half hours to min", "시간", "시간", "분", "2.5"},
    {"Three And A Half miles in km", "길이", "mile", "km", "3.5"},
    {"two and a half feet to cm", "길이", "feet", "cm", "2,5", kCommaMarks},
};

const Accepted kFullWidth[] = {
    {"１２ｃｍ", "길이", "cm", "meter", "12"},
    {"３．５ ｋｇ", "질량", "kg", "gram", "3.5"},
    {"１０　ｍ　ｔｏ　ｆｔ", "길이", "meter", "feet", "10"},
    {"５ ｍ² ｔｏ 평", "면적", "m²", "평", "5"},
    {"１２ｃｍ？", "길이", "cm", "meter", "12"},
    {"３평은 몇 ｍ²", "면적", "평", "m²", "3"},
};

// Fractions: the value is the quotient, read back by the input box as the
// same extended value (checked below).
const Accepted kFractions[] = {
    {"1/4 inch", "길이", "inch", "meter", "0.25"},
    {"2 3/8 in to mm", "길이", "inch", "mm", "2.375"},
    {"½ inch to cm", "길이", "inch", "cm", "0.5"},
    {"2½ in to cm", "길이", "inch", "cm", "2.5"},
    {"2 ¾ in to cm", "길이", "inch", "cm", "2.75"},
    {"¾ inch", "길이", "inch", "meter", "0.75"},
    {"1/3 m to cm", "길이", "meter", "cm", "0.33333333333333333334"},
    {"⅞ mile to m", "길이", "mile", "meter", "0.875"},
    {"1/4 inch", "길이", "inch", "meter", "0,25", kCommaMarks},
    // a sign before a fraction is the whole value's
    {"-2 3/8 in to mm", "길이", "inch", "mm", "-2.375"},
    {"−2 3/8 in to mm", "길이", "inch", "mm", "-2.375"},
    {"-3/8 in to mm", "길이", "inch", "mm", "-0.375"},
    {"-2½ in to cm", "길이", "inch", "cm", "-2.5"},
    {"-½ inch", "길이", "inch", "meter", "-0.5"},
    {"−¾ in to mm", "길이", "inch", "mm", "-0.75"},
};

const Accepted kSpellings[] = {
    {"1 fl. oz to ml", "체적", "US fl oz", "ml", "1"},
    {"1 sq. ft to m2", "면적", "ft²", "m²", "1"},
    {"1 cu. ft to l", "체적", "ft³", "liter", "1"},
    {"5 ft. to cm", "길이", "feet", "cm", "5"},
    {"2 lbs. to kg", "질량", "파운드", "kg", "2"},
    {"100 ˚F → ?°C", "온도", "화씨[F]", "섭씨[C]", "100"},
    {"5 lbf-ft to N·m", "토크", "lbf.ft", "N.m", "5"},
    {"10 feet per second to m/s", "속도", "ft/sec", "m/sec", "10"},
    {"1 square-feet to m2", "면적", "ft²", "m²", "1"},
    {"1 pounds force to N", "힘", "lb.f", "N", "1"},
    {"1 kilogramme to lb", "질량", "kg", "파운드", "1"},
    {"1 ångström to nm", "길이", "Aungstrom", "nm", "1"},
    {"3 yrds to m", "길이", "yard", "meter", "3"},
    {"2 hrs to mins", "시간", "시간", "분", "2"},
    {"30 secs to min", "시간", "초", "분", "30"},
    {"5 키로 파운드로", "질량", "kg", "파운드", "5"},
    {"3 평방미터 평", "면적", "m²", "평", "3"},
    {"3 제곱미터(㎡) 평", "면적", "m²", "평", "3"},
    {"3 ping to m2", "면적", "평", "m²", "3"},
    // a minus sign apart from its number is still its sign
    {"- 5 inch to cm", "길이", "inch", "cm", "-5"},
    {"− 40 F in C", "온도", "화씨[F]", "섭씨[C]", "-40"},
    {"- ½ inch to mm", "길이", "inch", "mm", "-0.5"},
    {"feet in - 3 meters", "길이", "meter", "feet", "-3"},
    // but after words for what is measured, a dash parts them from the number
    {"room - 12 m2 in sq ft", "면적", "m²", "ft²", "12"},
    // a lower-case "k" is the kelvin beside another temperature
    {"300 k to C", "온도", "절대[K]", "섭씨[C]", "300"},
    {"0 C in k", "온도", "섭씨[C]", "절대[K]", "0"},
    {"451 F to k", "온도", "화씨[F]", "절대[K]", "451"},
    {"300 k를 섭씨로", "온도", "절대[K]", "섭씨[C]", "300"},
    // "per" between the parts of a compound unit, each part spelled out or by its symbol
    {"100 km per hour to mph", "속도", "km/hr", "mile/hr", "100"},
    {"1 meter per second to km/h", "속도", "m/sec", "km/hr", "1"},
    {"3 m per s", "속도", "m/sec", "km/hr", "3"},
    {"2 inches per second to cm/s", "속도", "inch/s", "cm/sec", "2"},
    {"60 mile per hour in km/h", "속도", "mile/hr", "km/hr", "60"},
    {"5 gallons per minute to L/min", "유량", "gal/min(US)", "liter/min", "5"},
    {"2 cubic meters per hour to liters per minute", "유량", "m³/hr", "liter/min", "2"},
};

const Accepted kPrefixes[] = {
    {"3 kV", "전압", "Volt", "abV", "3000"},
    {"3kV=V", "전압", "Volt", "Volt", "3000"},
    {"10 mV to V", "전압", "Volt", "Volt", "0.01"},
    {"0.5 kV to V", "전압", "Volt", "Volt", "500"},
    {"0 kV to V", "전압", "Volt", "Volt", "0"},
    {"100 nF to pF", "정전용량", "F(farad)", "pF", "0.0000001"},
    {"2000 mAh to C", "전하량", "Ah", "C(Coulomb)", "2"},
    {"2 GHz to Hz", "각속도", "Hz", "Hz", "2000000000"},
    {"10 cSt to Stokes", "동점성계수", "Stokes", "Stokes", "0.1"},
    {"1 GW to kW", "동력", "Watts", "kW", "1000000000"},
    {"5 kA to A", "전류", "Amp", "Amp", "5000"},
    {"1 MA to A", "전류", "Amp", "Amp", "1000000"},
    {"5 nH to mH", "인덕턴스", "H(Henry)", "mH", "0.000000005"},
    {"3 mT to G", "자기장", "Tesla(T)", "Gauss", "0.003"},
    {"1.5e3 kV to V", "전압", "Volt", "Volt", "1.5e6"},
    {"9e-99999999999999999999 kV to V", "전압", "Volt", "Volt", "9e-99999999999999999999"},
    {"2,5 kV to V", "전압", "Volt", "Volt", "2500", kCommaMarks},
    // a name that is a unit already is never a prefix and a symbol
    {"5 mm to cm", "길이", "mm", "cm", "5"},
    {"2 min to s", "시간", "분", "초", "2"},
    {"1 Pa to bar", "압력", "Pa(N/m²", "bar", "1"},
    {"1 MeV to J", "에너지", "MeV", "J", "1"},
};

// A value in two or three units is their sum, expressed in the last.
const Accepted kUnitParts[] = {
    {"6 ft 1 in", "길이", "inch", "meter", "73"},
    {"6'1\"", "길이", "inch", "meter", "73"},
    {"6′1″ to cm", "길이", "inch", "cm", "73"},
    {"6ft1in to cm", "길이", "inch", "cm", "73"},
    {"6 ft + 1 in to cm", "길이", "inch", "cm", "73"},
    {"6 ft 1", "길이", "inch", "meter", "73"},
    {"6 foot 1 in cm", "길이", "inch", "cm", "73"},
    {"6 ft 1 to cm", "길이", "inch", "cm", "73"},
    {"2 lb 3 oz to kg", "질량", "온스", "kg", "34.99999998"},
    {"−2 lb 1 oz to kg", "질량", "온스", "kg", "-32.99999998"},
    {"3 hours 20 minutes", "시간", "분", "초", "200"},
    {"1시간 15분을 초로", "시간", "분", "초", "75"},
    {"1시간 15분을 분으로", "시간", "분", "분", "75"},
    {"2 km 300 m to mile", "길이", "meter", "mile", "2300"},
    {"1,5 m 20 cm to mm", "길이", "cm", "mm", "170", kCommaMarks},
    // three parts, each added in the next unit
    {"2 km 300 m 20 cm", "길이", "cm", "meter", "230020"},
    {"2km300m20cm to in", "길이", "cm", "inch", "230020"},
    {"1 yd 2 ft 3 in to cm", "길이", "inch", "cm", "63.00000001"},
    {"1 yd 2 ft 3 to cm", "길이", "inch", "cm", "63.00000001"},
    {"1 h 20 min 30 s", "시간", "초", "분", "4830"},
    {"1시간 20분 30초를 분으로", "시간", "초", "분", "4830"},
    {"1 h 20 min 30 to min", "시간", "초", "분", "4830"},
    {"−1 h 20 min 30 s to s", "시간", "초", "초", "-4830"},
    // a digit against the first unit is that unit's
    {"1 ft3 to l", "체적", "ft³", "liter", "1"},
    {"12 m2 in sq ft", "면적", "m²", "ft²", "12"},
};

TEST(PhraseFamiliesTest, AValueInPartsIsTheirSumInTheLast) {
    for (const Accepted& c : kUnitParts) ExpectAccepted(c);
    // The sum is of the parts' quantity, though its unit's name may mean
    // more: 75 분 of "1시간 15분" is no angle.
    for (const Accepted& c : kUnitParts)
        for (const PhraseAnswer& answer : AnswerPhrase(c.phrase, c.marks))
            EXPECT_EQ(answer.category->caption, c.caption) << c.phrase;
    const Category& length = CategoryByCode(1);
    const Extended inches = ParseNumber(PhraseInputText(AnswerPhrase("6 ft 1 in").front()));
    EXPECT_EQ(inches, Convert(length, 7, 6, 6) + 1);
    const Category& time = CategoryByCode(5);
    const int hour = *FindUnitIndex(time, "시간"), minute = *FindUnitIndex(time, "분"), second = *FindUnitIndex(time, "초");
    const Extended seconds = ParseNumber(PhraseInputText(AnswerPhrase("1 h 20 min 30 s").front()));
    EXPECT_EQ(seconds, Convert(time, minute, second, Convert(time, hour, minute, 1) + 20) + 30);
}

// A result in two units: the whole count of the first, the rest in the
// second, each in the window's seven-digit form.
TEST(PhraseFamiliesTest, AResultInTwoUnitsCountsTheFirstWhole) {
    const struct {
        const char* phrase;
        const char* line;
    } cases[] = {
        {"1.78 m to ft in", "1.78 meter = 5 feet 10.07874 inch\t길이"},
        {"185 cm in feet and inches", "185 cm = 6 feet 0.8346457 inch\t길이"},
        {"90 min to h min", "90 분 = 1 시간 30 분\t시간"},
        {"3.75 시간을 시간 분으로", "3.75 시간 = 3 시간 45 분\t시간"},
        {"-1.78 m to ft in", "-1.78 meter = -5 feet -10.07874 inch\t길이"},
    };
    for (const auto& c : cases) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(c.phrase);
        ASSERT_EQ(answers.size(), 1u) << c.phrase;
        const PhraseAnswer& a = answers.front();
        EXPECT_EQ(PhraseAnswerLine(a), c.line) << c.phrase;
        const Extended total = Convert(*a.category, a.from, a.to, ParseNumber(PhraseInputText(a)));
        const Extended whole = Trunc(total);
        EXPECT_EQ(a.result, FormatResult(whole)) << c.phrase;
        EXPECT_EQ(a.remainder, FormatResult(Convert(*a.category, a.to, a.secondTo, total - whole))) << c.phrase;
    }
    // One unit named twice is no pair.
    EXPECT_THROW(AnswerPhrase("1 m to ft ft"), PhraseError);
}

TEST(PhraseFamiliesTest, KoreanWordOrderAndNumberWords) {
    for (const Accepted& c : kKorean) ExpectAccepted(c);
}

TEST(PhraseFamiliesTest, EnglishQuestionsAndCommands) {
    for (const Accepted& c : kEnglish) ExpectAccepted(c);
}

TEST(PhraseFamiliesTest, FullWidthFormsReadAsTheirAsciiForms) {
    for (const Accepted& c : kFullWidth) ExpectAccepted(c);
}

TEST(PhraseFamiliesTest, FractionsReadAsTheirQuotient) {
    for (const Accepted& c : kFractions) ExpectAccepted(c);
    const struct {
        const char* phrase;
        long double quotient;
    } quotients[] = {{"1/3 m to cm", 1.0L / 3}, {"2 3/8 in to mm", 19.0L / 8}, {"⅔ ft to in", 2.0L / 3},
                     {"5⅝ in to mm", 45.0L / 8}, {"22/7 m to cm", 22.0L / 7}, {"-1 1/3 m to cm", -4.0L / 3}};
    for (const auto& c : quotients)
        EXPECT_EQ(ParseNumber(PhraseInputText(AnswerPhrase(c.phrase).front())), c.quotient) << c.phrase;
}

TEST(PhraseFamiliesTest, OtherSpellings) {
    for (const Accepted& c : kSpellings) ExpectAccepted(c);
}

TEST(PhraseFamiliesTest, AMetricPrefixShiftsTheTypedNumber) {
    for (const Accepted& c : kPrefixes) ExpectAccepted(c);
}

// The reader writes the number it shifts, turns or halves itself: a number
// as long as a phrase holds keeps every digit and its exponent.
TEST(PhraseFamiliesTest, ALongNumberIsWrittenWhole) {
    const std::string ones(200, '1'), fours(126, '4');
    const struct {
        std::string phrase, value;
    } cases[] = {
        {fours + "e10백 m to km", fours + "e12"},
        {fours + " mV to V", fours + "e-3"},
        {"영하 " + ones + "도", "-" + ones},
        {"0." + std::string(150, '0') + "1 kV to V", "0." + std::string(147, '0') + "1"},
    };
    for (const auto& c : cases) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(c.phrase);
        ASSERT_FALSE(answers.empty()) << c.phrase;
        EXPECT_EQ(answers.front().value, c.value) << c.phrase;
    }
}

const Refused kRefusedShapes[] = {
    {"1/0 in", "'1/0' divides by zero"},
    {"2 3/0 in to mm", "'2 3/0' divides by zero"},
    {"-2 3/0 in to mm", "'-2 3/0' divides by zero"},
    {"섭씨", "no number at the start of '섭씨'"},
    {"how many inches in a", "no unit after '1'"},
    {"five xyzzy", "no unit named 'xyzzy'"},
    // The user's words are quoted to 40 bytes, cut between characters.
    {"the quick brown fox jumps over the lazy dog",
     "no number at the start of 'the quick brown fox jumps over the lazy …' (43 bytes)"},
    {"가나다라마바사아자차카타파하", "no number at the start of '가나다라마바사아자차카타파…' (42 bytes)"},
    {"시속 80 xyzzy", "no unit named 'xyzzy'"},
    {"5 kv to V", "no unit named 'kv'"},
    {"1 kg to ?", "no unit after 'to'"},
    {"=?", "no number at the start of '='"},
    {"\xff\xfe 1 inch", "no number at the start of '\xff\xfe 1 inch'"},
    // "lbf ft" is one unit (torque), so "9 lbf" is no second part of a force
    {"5 N 9 lbf ft", "no unit named '9 lbf ft'; did you mean \"lbf.ft\"?"},
    // a lone "k", or one beside no temperature, is no unit
    {"300 k", "no unit named 'k'; did you mean \"절대[K]\"?"},
    {"300 k to m", "no unit named 'k'; did you mean \"절대[K]\"?"},
    // "km per hour" is one unit: no sum of inches and kilometres, per hour
    {"10 in 3 km per hour", "'in 3' (체적) and 'km per hour' (속도) measure different things"},
    // the second part's unit goes without saying only where its number stands apart
    {"5'12-2", "no unit named ''12-2'"},
    // and where no number follows, which would make the unsaid inch cubic
    {"6 ft 1 3", "no unit named '1 3'"},
    {"6' 1 3 to cm", "no unit named '1 3 to cm'"},
    {"5 ft 2 in 3", "no unit named '2 in 3'; did you mean \"inch³\"?"},
    {"2 km 300 m 2", "no unit named '300 m 2'"},
    // temperatures are no sums: a scale's zero is arbitrary
    {"100 C 5 F", "no unit named '5 F'"},
    // nor whole counts of one unit and a rest in another
    {"100 C to F K", "no unit named 'F K'"},
    {"섭씨 100도는 화씨 몇 도 분", "no unit named '화씨 몇 도 분'; did you mean \"화씨[F]\"?"},
    // a word after the source is passed over only with its particle, and
    // only where the rest reads
    {"30평 아파트 몇 제곱미터", "no unit named '아파트 몇 제곱미터'"},
    {"30평 아파트는 몇 xyzzy", "no unit named '아파트는 몇 xyzzy'"},
    {"6 ft 1은 몇 cm", "no unit named '1은 몇 cm'"},
    // a scale's word before the target takes its degree only
    {"섭씨 100도는 화씨 몇 m", "no unit named '화씨 몇 m'; did you mean \"화씨[F]\"?"},
    // large-number words as Korean numbers have them: one within a group,
    // then one that starts a group; 3천백 is no 3 × 10⁵
    {"3만조만조 m", "no unit named '조만조'"},
    {"3천백 m", "no unit named '백'"},
};

TEST(PhraseFamiliesTest, RefusedShapesSayWhy) {
    for (const Refused& c : kRefusedShapes) ExpectRefused(c);
}

// Desktop search sees every text typed: phrases without an ASCII digit
// answer, and texts that hold no number at all are turned away.
TEST(PhraseFamiliesTest, TryAnswerPhraseTakesPhrasesWithoutAsciiDigits) {
    for (const char* phrase : {"두 근은 몇 그램", "how many feet in a yard", "¾ inch", "１２ｃｍ", "섭씨 영하 십 도"})
        EXPECT_FALSE(TryAnswerPhrase(phrase).empty()) << phrase;
    for (const char* text : {"firefox", "Terminal", "README.md", "open the pod bay doors", "ㅎㅎ", "섭씨"})
        EXPECT_TRUE(TryAnswerPhrase(text).empty()) << text;
}

// The launcher's quick test reads the words as the reader does: a question
// mark between them ("a?mile", "두? 근") splits them there.
TEST(PhraseFamiliesTest, TryAnswerPhraseAnswersWhatAnswerPhraseReads) {
    for (const char* phrase : {"a?mile", "두? 근", "한？근", "한ｍ", "세시간 반?"})
        EXPECT_EQ(TryAnswerPhrase(phrase).size(), AnswerPhrase(phrase).size()) << phrase;
}

// "2 bar = ?" names no target: it answers in every unit, as "2 bar" does.
TEST(PhraseFamiliesTest, AQuestionMarkForTheTargetAsksForEveryUnit) {
    const std::pair<const char*, const char*> pairs[] = {
        {"2 bar = ?", "2 bar"}, {"100 C =?", "100 C"}, {"시속 80km → ?", "시속 80km"}, {"3평 = ？", "3평"}};
    for (const auto& [asked, plain] : pairs) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(asked), expected = AnswerPhrase(plain);
        ASSERT_EQ(answers.size(), expected.size()) << asked;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(answers[i].category, expected[i].category) << asked;
            EXPECT_EQ(answers[i].to, expected[i].to) << asked;
            EXPECT_EQ(answers[i].result, expected[i].result) << asked;
        }
    }
}

// A number word against a one-syllable name is most often another word
// ("한자" is Chinese characters, "세분" three people): only the few units
// written so read, and a launcher is not answered for the rest.
TEST(PhraseFamiliesTest, NumberWordsAgainstOtherWordsAreNoPhrase) {
    for (const char* text : {"한자", "세분", "한국", "세상", "두근두근", "열도", "반도", "오만과 편견", "천만에요"}) {
        EXPECT_TRUE(TryAnswerPhrase(text).empty()) << text;
        EXPECT_THROW(AnswerPhrase(text), PhraseError) << text;
    }
}

}  // namespace
}  // namespace mevrano
