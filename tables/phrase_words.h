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
extern const std::string_view PhraseParticles[9];

// Particles that end a word for what is measured, said after the source
// ("30평 아파트는 몇 제곱미터").
extern const std::string_view PhraseTopicParticles[4];

// Words read past where they stand between or after the parts
// ("3평은 몇 제곱미터", "10 kg 변환", "2 근은 얼마야"), as typed.
extern const std::string_view PhraseFillerWords[17];

// English words read past between or after the parts, in any letter case
// ("3 ft is what in cm", "2 bar equals how many psi", "12 kg lb conversion").
extern const std::string_view PhraseEnglishFillers[11];

// Endings of a question written against the last word ("몇 평이야",
// "몇 kg인가요"); longest first.
extern const std::string_view PhraseEndings[11];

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
// "k" is no unit, but in "300 k to C" it is the kelvin.
struct PhrasePartneredName {
    std::string_view text;  // letter case matters
    int category;           // the category's code
    std::string_view unit;  // list name
};
extern const PhrasePartneredName PhrasePartneredNames[1];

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
