// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small words of a typed phrase that are not units: what may stand
// between the two units, what is read past, the words that count, and the
// words before a number that say what it measures.
#pragma once

#include <string_view>

namespace mevrano {

// Words between the units, standing alone ("100 lbs to kg").
extern const std::string_view PhraseConnectorWords[4];

// Signs between the units, standing alone or written against them
// ("350F=C", "100lbs→kg"); longest first.
extern const std::string_view PhraseConnectorSigns[6];

// Korean particles that may end a number or a unit ("인치를", "센티미터로");
// longest first.
extern const std::string_view PhraseParticles[10];

// Particles that end a word for what is measured, said after the source
// ("30평 아파트는 몇 제곱미터", "2근의 무게는").
extern const std::string_view PhraseTopicParticles[5];

// A statement's marks between a value and the result it claims ("1 foot is
// 0.3 m", "1인치는 약 2.5cm", "1 gal ≈ 3.8 L"): signs, standing alone or
// written against the words, and words, in any letter case.
extern const std::string_view PhraseClaimSigns[4];
extern const std::string_view PhraseClaimWords[11];

// Particles that end a value's words before a claimed result ("1자는 30.3cm",
// "100평은 330㎡"); a value in parts has none between its parts.
extern const std::string_view PhraseClaimParticles[9];

// Words read past where they stand between or after the parts
// ("3평은 몇 제곱미터", "10 kg 변환", "2 근은 얼마야"), as typed.
extern const std::string_view PhraseFillerWords[17];

// The words of a clause after the target, a closed set of verbs and
// endings ("제곱미터로 바꾸면", "몇 km가 되나요", "kg인지 궁금해요"), and words
// for what is measured, standing bare ("30평 아파트의 면적"). Read past as
// the fillers are. None of them reads as a unit ("되는" would be 되 and a
// particle).
extern const std::string_view PhraseClauseWords[104];
extern const std::string_view PhraseMeasureWords[40];

// English words read past between or after the parts, in any letter case
// ("3 ft is what in cm", "2 bar equals how many psi", "12 kg lb conversion").
extern const std::string_view PhraseEnglishFillers[11];

// Endings of a question or a clause written against a unit ("몇 평이야",
// "몇 kg인가요", "175cm인데", "80kg이면"); longest first.
extern const std::string_view PhraseEndings[18];

// Words of a question or command before the number, in any letter case
// ("how many", "what is", "convert").
extern const std::string_view PhraseLeadWords[10];

// Words between a target named first and the number
// ("feet in 3 meters", "how many meters are in 3 miles", "grams from 2 ounces").
extern const std::string_view PhraseTargetMarks[6];

// A word that stands for a number ("a foot", "두 근", "반 평"), with the
// number as the input box takes it. Two-word entries come first.
struct PhraseNumberWord {
    std::string_view text;  // English in lower case; words separated by one space
    std::string_view value;
};
extern const PhraseNumberWord PhraseNumberWords[45];

// Number words also written against their unit ("한근", "세시간 반",
// "반평"). A unit of one syllable is written so only where it is one of
// the few below: "한자" and "세분" are other words.
extern const std::string_view PhraseNumberWordsAgainstUnits[11];
extern const std::string_view PhraseOneSyllableUnitsAgainstNumbers[2];

// Number words with large-number words written against them ("삼만 평",
// "오천 미터", "천만 원"): the count before the power of ten.
extern const std::string_view PhraseNumberWordsBeforeMultipliers[12];

// Sino-Korean numbers written in syllables ("삼십 평", "이백오십 그램"):
// the digits, and the powers of ten within a group of four digits (십,
// 백, 천) and of the groups (만, 억, 조), each written largest first.
struct PhraseSinoSyllable {
    std::string_view text;
    int digit;  // 1 to 9, or 0 for a power
    int power;  // of a power, else 0
};
extern const PhraseSinoSyllable PhraseSinoSyllables[15];

// Words a digit glued inside a Hangul word is part of ("제3자" is a third
// party, not three 자): a word that starts so holds no value.
extern const std::string_view PhraseOrdinalPrefixes[1];

// "two and a half feet": a half more, after an English count.
extern const std::string_view PhraseAndAHalf;

// Large-number words written after digits ("3만 평", "1.2억 km"): the
// power of ten each shifts the typed number by.
struct PhraseMultiplier {
    std::string_view text;
    int power;
};
extern const PhraseMultiplier PhraseMultipliers[5];

// "한 근 반": a half more, after the unit.
extern const std::string_view PhraseHalf;

// Fractions written as one character ("½ cup", "2¾ in").
struct PhraseFraction {
    std::string_view text;
    int numerator;
    int denominator;
};
extern const PhraseFraction PhraseFractions[18];

// A temperature scale named before the number ("섭씨 36.5도"); the "도"
// after the number is then its degree, not an angle.
struct PhraseScaleWord {
    std::string_view text;
    std::string_view unit;  // in the temperature list
};
extern const PhraseScaleWord PhraseScaleWords[2];

// "영하 5도": below zero, in Celsius unless a scale is named.
extern const std::string_view PhraseBelowZero;
extern const std::string_view PhraseDegree;

// A speed word before the number takes the distance unit after it
// ("시속 80km" is km/hr).
struct PhraseSpeedWord {
    std::string_view text;
    std::string_view lengthUnit;    // in the length list
    std::string_view velocityUnit;  // in the velocity list
};
extern const PhraseSpeedWord PhraseSpeedWords[19];

// Words between the two units of a result in two ("185 cm in feet and
// inches", "3.75 시간을 시간과 분으로").
extern const std::string_view PhraseUnitJoiners[5];

// Units a value is often given in two of ("6 ft 1", "2 lb 3 oz", "1시간 15분"):
// a number after the first with no unit of its own is in the second.
struct PhraseUnitPair {
    int category;  // the category's code
    std::string_view first;   // list names
    std::string_view second;
};
extern const PhraseUnitPair PhraseUnitPairs[4];

// Names that mean a unit only beside another unit of its quantity: a lone
// "k" is no unit, but in "300 k to C" it is the kelvin; "킬로" is a kilogram
// or a kilometre, but after a speed ("10 m/s는 몇 킬로") kilometres an hour.
struct PhrasePartneredName {
    std::string_view text;  // letter case matters
    int category;           // the category's code
    std::string_view unit;  // list name
};
extern const PhrasePartneredName PhrasePartneredNames[3];

// Names that everyday life gives another meaning, read as units only with a
// target that makes them one: "100원" is a price, not a hundred full circles,
// and "5G" a network, not 5 gauss; "1원은 몇 도" and "5 G to T" still read.
// Letter case matters.
extern const std::string_view PhraseNamesNeedingATarget[2];

// "km per hour" is "km/h": the word between the two parts of a compound
// unit that reads as "/".
extern const std::string_view PhrasePer;

// The symbols that compound names are written with, for the words of their
// parts ("meter per second" is "m/s", "gallons per minute" "gal/min"); in
// lower case, blanks inside a word read as none.
struct PhraseUnitSymbol {
    std::string_view word;
    std::string_view symbol;
};
extern const PhraseUnitSymbol PhraseUnitSymbols[45];

}  // namespace mevrano
