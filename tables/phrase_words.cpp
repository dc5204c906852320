// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/phrase_words.h"

namespace mevrano {

const std::string_view PhraseConnectorWords[4] = {"to", "in", "into", "as"};

const std::string_view PhraseConnectorSigns[6] = {"->", "=>", "→", "⇒", "=", ">"};

const std::string_view PhraseParticles[9] = {"에서", "으로", "은", "는", "을", "를", "이", "가", "로"};

const std::string_view PhraseTopicParticles[4] = {"은", "는", "이", "가"};

const std::string_view PhraseFillerWords[17] = {
    "몇",     "변환",   "환산",     "변환해줘", "변환해", "바꿔줘", "바꿔",   "알려줘", "얼마",
    "얼마야", "몇이야", "환산하면", "변환하면", "변환할", "때",     "얼마나", "계산",
};

const std::string_view PhraseEnglishFillers[11] = {
    "how", "many", "much", "what", "what's", "whats", "is", "equals", "equal", "conversion", "convert",
};

const std::string_view PhraseEndings[11] = {
    "인가요", "입니까", "일까요", "이에요", "이야", "예요", "에요", "일까", "인가", "인지", "야",
};

const std::string_view PhraseLeadWords[10] = {
    "how", "many", "much", "what", "what's", "whats", "is", "convert", "please", "몇",
};

const std::string_view PhraseTargetMarks[6] = {"in", "from", "is", "are", "there", "to"};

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

const std::string_view PhraseNumberWordsAgainstUnits[11] = {
    "한", "두", "세", "네", "다섯", "여섯", "일곱", "여덟", "아홉", "열", "반",
};
const std::string_view PhraseOneSyllableUnitsAgainstNumbers[2] = {"근", "평"};

const std::string_view PhraseNumberWordsBeforeMultipliers[12] = {
    "일", "이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "백", "천",
};

const std::string_view PhraseAndAHalf = "and a half";

const PhraseMultiplier PhraseMultipliers[5] = {{"만", 4}, {"억", 8}, {"천", 3}, {"백", 2}, {"조", 12}};

const std::string_view PhraseHalf = "반";

const PhraseFraction PhraseFractions[18] = {
    {"½", 1, 2}, {"⅓", 1, 3}, {"⅔", 2, 3}, {"¼", 1, 4}, {"¾", 3, 4}, {"⅕", 1, 5},
    {"⅖", 2, 5}, {"⅗", 3, 5}, {"⅘", 4, 5}, {"⅙", 1, 6}, {"⅚", 5, 6}, {"⅐", 1, 7},
    {"⅛", 1, 8}, {"⅜", 3, 8}, {"⅝", 5, 8}, {"⅞", 7, 8}, {"⅑", 1, 9}, {"⅒", 1, 10},
};

const PhraseScaleWord PhraseScaleWords[2] = {{"섭씨", "섭씨[C]"}, {"화씨", "화씨[F]"}};

const std::string_view PhraseBelowZero = "영하";
const std::string_view PhraseDegree = "도";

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

const PhraseUnitPair PhraseUnitPairs[4] = {
    {1, "feet", "inch"}, {7, "파운드", "온스"}, {5, "시간", "분"}, {5, "분", "초"},
};

const PhrasePartneredName PhrasePartneredNames[1] = {{"k", 15, "절대[K]"}};

const std::string_view PhrasePer = "per";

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
