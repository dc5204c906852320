// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/phrase_words.h"

namespace mevrano {

// Supplies the fixed vocabulary for taking a typed phrase apart, as constant arrays with no logic
// of their own. A word may sit in several lists, because its place in the phrase decides its role:
// "in" here stands between source and target, and in PhraseTargetMarks it follows a target named
// first. In several lists a longer entry must come before a shorter one it contains. The header
// repeats each array's length; an entry too few still compiles and leaves an empty string at the
// end.
const std::string_view PhraseConnectorWords[4] = {"to", "in", "into", "as"};

// "=>" has to come before "=" and ">": cutting "350F=>C" at "=" would leave ">C" as the target.
const std::string_view PhraseConnectorSigns[6] = {"->", "=>", "→", "⇒", "=", ">"};

// "으로" has to come before "로": taking "로" off "그램으로" first would leave "그램으", which names nothing.
const std::string_view PhraseParticles[10] = {"에서", "으로", "은", "는", "을", "를", "이", "가", "로", "의"};

const std::string_view PhraseTopicParticles[5] = {"은", "는", "이", "가", "의"};

const std::string_view PhraseClaimSigns[4] = {"≈", "≒", "=", "~"};

const std::string_view PhraseClaimWords[11] = {
    "is", "equals", "equal", "about", "approximately", "approx.", "roughly", "around", "약", "대략", "거의",
};

// The entries of PhraseParticles without "에서", which marks what a conversion starts from.
const std::string_view PhraseClaimParticles[9] = {"은", "는", "이", "가", "을", "를", "의", "로", "으로"};

const std::string_view PhraseFillerWords[17] = {
    "몇",     "변환",   "환산",     "변환해줘", "변환해", "바꿔줘", "바꿔",   "알려줘", "얼마",
    "얼마야", "몇이야", "환산하면", "변환하면", "변환할", "때",     "얼마나", "계산",
};

// Whole inflected forms, so each ending needs its own entry. Common misspellings such as "되요" and
// "얼마에요" are listed on purpose beside "돼요" and "얼마예요".
const std::string_view PhraseClauseWords[104] = {
    // bring it over: 바꾸다, 환산하다, 계산하다, 전환하다, 변환하다
    "바꾸면", "바꾸면요", "바꾸기", "바꾸려면", "바꾸는", "바꿔요", "바꿔주세요", "바꿔줄래",
    "환산하면", "환산하기", "환산해", "환산해줘", "환산해요", "환산해주세요", "환산하려면", "환산시",
    "계산하면", "계산하기", "계산해", "계산해줘", "계산해요", "계산해주세요", "계산하려면", "계산시",
    "전환하면", "전환하기", "전환해", "전환해줘", "전환해요", "전환해주세요",
    "변환하기", "변환해줘요", "변환해요", "변환해주세요", "변환하려면", "변환시",
    // what it comes to: 되다, 나오다
    "되나요", "되나", "되는지", "되는지요", "되죠", "돼요", "돼", "될까요", "될까", "되요", "됩니까",
    "됩니다", "되는가", "되는데", "된다", "되니", "되냐",
    "나오나요", "나와요", "나오는지", "나오죠", "나올까요", "나오는", "나와", "나오니", "나오냐",
    // asking: 알다, 싶다, 궁금하다, 알려 주다
    "알고", "싶어요", "싶습니다", "싶어", "싶은데", "알려주세요", "알려줄래", "알려줘요", "알수",
    "있나요", "있을까요", "궁금해요", "궁금합니다", "궁금해", "궁금하네요", "궁금",
    // about, right?
    "정도", "정도야", "정도요", "정도인가요", "정도인지", "쯤", "쯤이야", "쯤인가요",
    "맞나요", "맞아요", "맞죠", "맞아", "맞나", "맞는지", "맞습니까",
    "입니다", "이다", "이죠", "인데", "이면", "이라면", "면", "얼마예요", "얼마인가요", "얼마인지", "얼마에요",
};

const std::string_view PhraseMeasureWords[40] = {
    "무게", "길이", "거리", "넓이", "면적", "크기", "용량", "부피", "온도", "속도",
    "출력", "키", "몸무게", "평수", "높이", "너비", "폭", "두께", "깊이", "지름",
    "반지름", "질량", "중량", "체중", "신장", "압력", "전력", "에너지", "열량", "배기량",
    "화면", "기온", "체온", "수온", "속력", "풍속", "유량", "밀도", "세로", "각도",
};

const std::string_view PhraseEnglishFillers[11] = {
    "how", "many", "much", "what", "what's", "whats", "is", "equals", "equal", "conversion", "convert",
};

// "이라면" precedes "라면", and that precedes "면": taking "면" off "평이라면" first would leave "평이라".
const std::string_view PhraseEndings[18] = {
    "인가요", "입니까", "일까요", "이에요", "이라면", "이야", "예요", "에요", "일까", "인가", "인지",
    "인데", "이면", "일때", "라면", "야", "면", "면요",
};

const std::string_view PhraseLeadWords[10] = {
    "how", "many", "much", "what", "what's", "whats", "is", "convert", "please", "몇",
};

const std::string_view PhraseTargetMarks[6] = {"in", "from", "is", "are", "there", "to"};

// "a quarter" must also precede "a", or "a quarter mile" would give 1 and leave "quarter" in front
// of the unit.
const PhraseNumberWord PhraseNumberWords[45] = {
    // two words first: "half a" before "a"
    {"half a", "0.5"}, {"half an", "0.5"}, {"a half", "0.5"}, {"a quarter", "0.25"},
    {"a", "1"}, {"an", "1"}, {"one", "1"}, {"two", "2"}, {"three", "3"}, {"four", "4"},
    {"five", "5"}, {"six", "6"}, {"seven", "7"}, {"eight", "8"}, {"nine", "9"}, {"ten", "10"},
    {"half", "0.5"}, {"quarter", "0.25"},
    // native Korean counts, as they stand before a unit and alone
    {"한", "1"}, {"하나", "1"}, {"두", "2"}, {"둘", "2"}, {"세", "3"}, {"셋", "3"}, {"네", "4"},
    {"넷", "4"}, {"다섯", "5"}, {"여섯", "6"}, {"일곱", "7"}, {"여덟", "8"}, {"아홉", "9"},
    {"열", "10"},
    // Sino-Korean, as in "삼 평"
    {"일", "1"}, {"이", "2"}, {"삼", "3"}, {"사", "4"}, {"오", "5"}, {"육", "6"}, {"칠", "7"},
    {"팔", "8"}, {"구", "9"}, {"십", "10"}, {"반", "0.5"},
    // "백 평", "천 미터": a count of its own too
    {"백", "100"}, {"천", "1000"},
};

// Only the forms that stand before a noun: "한" and "두" are here, "하나" and "둘" are not.
const std::string_view PhraseNumberWordsAgainstUnits[11] = {
    "한", "두", "세", "네", "다섯", "여섯", "일곱", "여덟", "아홉", "열", "반",
};
const std::string_view PhraseOneSyllableUnitsAgainstNumbers[2] = {"근", "평"};

// Each entry has its value in PhraseNumberWords, and the power comes from PhraseMultipliers: "천만"
// is 1000 shifted by 4, or 10000000.
const std::string_view PhraseNumberWordsBeforeMultipliers[12] = {
    "일", "이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "백", "천",
};

// In each row exactly one of digit and power is zero, which tells the two kinds apart. "이백오십" is 2
// × 10^2 + 5 × 10^1 = 250.
const PhraseSinoSyllable PhraseSinoSyllables[15] = {
    {"일", 1, 0}, {"이", 2, 0}, {"삼", 3, 0}, {"사", 4, 0}, {"오", 5, 0}, {"육", 6, 0}, {"칠", 7, 0},
    {"팔", 8, 0}, {"구", 9, 0}, {"십", 0, 1}, {"백", 0, 2}, {"천", 0, 3}, {"만", 0, 4}, {"억", 0, 8},
    {"조", 0, 12},
};

const std::string_view PhraseOrdinalPrefixes[1] = {"제"};

const std::string_view PhraseAndAHalf = "and a half";

// A power rather than a factor: "1.2억" moves the decimal point 8 places, to 120000000. The powers
// must agree with those in PhraseSinoSyllables.
const PhraseMultiplier PhraseMultipliers[5] = {{"만", 4}, {"억", 8}, {"천", 3}, {"백", 2}, {"조", 12}};

// Also a number word worth 0.5; its place decides. "반 근" is 0.5 근, while "한 근 반" is 1.5.
const std::string_view PhraseHalf = "반";

// Kept as two integers because thirds, sixths, sevenths and ninths have no finite decimal. "2¾" is
// 2 + 3/4 = 2.75.
const PhraseFraction PhraseFractions[18] = {
    {"½", 1, 2}, {"⅓", 1, 3}, {"⅔", 2, 3}, {"¼", 1, 4}, {"¾", 3, 4}, {"⅕", 1, 5},
    {"⅖", 2, 5}, {"⅗", 3, 5}, {"⅘", 4, 5}, {"⅙", 1, 6}, {"⅚", 5, 6}, {"⅐", 1, 7},
    {"⅛", 1, 8}, {"⅜", 3, 8}, {"⅝", 5, 8}, {"⅞", 7, 8}, {"⅑", 1, 9}, {"⅒", 1, 10},
};

// TempAliases reads a bare "도" as Celsius, so in "화씨 50도" the scale word has to win over the
// degree.
const PhraseScaleWord PhraseScaleWords[2] = {{"섭씨", "섭씨[C]"}, {"화씨", "화씨[F]"}};

const std::string_view PhraseBelowZero = "영하";
const std::string_view PhraseDegree = "도";

// The number stays as typed and only the unit changes. Velocity names are spelled as their list
// has them, so they are not uniform: "yard/m" is per minute, and "inch/s" stands beside "ft/sec".
const PhraseSpeedWord PhraseSpeedWords[19] = {
    {"시속", "km", "km/hr"},     {"시속", "meter", "m/hr"},     {"시속", "cm", "cm/hr"},
    {"시속", "mile", "mile/hr"}, {"시속", "feet", "ft/hr"},     {"시속", "yard", "yard/hr"},
    {"분속", "km", "km/min"},    {"분속", "meter", "m/min"},    {"분속", "cm", "cm/min"},
    {"분속", "mile", "mile/min"}, {"분속", "feet", "ft/min"},   {"분속", "yard", "yard/m"},
    {"분속", "inch", "inch/min"},
    {"초속", "km", "km/sec"},    {"초속", "meter", "m/sec"},    {"초속", "cm", "cm/sec"},
    {"초속", "mile", "mile/sec"}, {"초속", "feet", "ft/sec"},   {"초속", "inch", "inch/s"},
};

const std::string_view PhraseUnitJoiners[5] = {"and", "&", "+", "와", "과"};

// "분" ends one pair and starts the next, so a bare number means minutes after "1시간" and seconds
// after "15분".
const PhraseUnitPair PhraseUnitPairs[4] = {
    {1, "feet", "inch"}, {7, "파운드", "온스"}, {5, "시간", "분"}, {5, "분", "초"},
};

// Lower-case "k" only: "K" is already a kelvin alias in TempAliases.
const PhrasePartneredName PhrasePartneredNames[3] = {
    {"k", 15, "절대[K]"}, {"킬로", 6, "km/hr"}, {"키로", 6, "km/hr"},
};

const std::string_view PhraseNamesNeedingATarget[2] = {"원", "G"};

const std::string_view PhrasePer = "per";

// Singular and plural each need a row. "cubic feet per minute" becomes "ft3", "/" and "min", with
// a plain 3 as SignVariants gives for "³".
const PhraseUnitSymbol PhraseUnitSymbols[45] = {
    {"meter", "m"},       {"meters", "m"},       {"metre", "m"},        {"metres", "m"},
    {"kilometer", "km"},  {"kilometers", "km"},  {"kilometre", "km"},   {"kilometres", "km"},
    {"centimeter", "cm"}, {"centimeters", "cm"}, {"centimetre", "cm"},  {"centimetres", "cm"},
    {"foot", "ft"},       {"feet", "ft"},        {"inch", "in"},        {"inches", "in"},
    {"mile", "mi"},       {"miles", "mi"},       {"yard", "yd"},        {"yards", "yd"},
    {"gallon", "gal"},    {"gallons", "gal"},    {"liter", "l"},        {"liters", "l"},
    {"litre", "l"},       {"litres", "l"},
    {"second", "s"},      {"seconds", "s"},      {"sec", "s"},          {"secs", "s"},
    {"minute", "min"},    {"minutes", "min"},    {"mins", "min"},
    {"hour", "h"},        {"hours", "h"},        {"hr", "h"},           {"hrs", "h"},
    {"day", "d"},         {"days", "d"},
    {"cubic meter", "m3"}, {"cubic meters", "m3"}, {"cubic metre", "m3"}, {"cubic metres", "m3"},
    {"cubic foot", "ft3"}, {"cubic feet", "ft3"},
};

}  // namespace mevrano
