// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers written without digits: words ("두 근", "half a mile") and
// fraction characters ("½ cup").
#pragma once

#include <cstddef>
#include <string_view>

#include "tables/phrase_words.h"

namespace mevrano::phrasing {

// A quick test that rules out most words: false where no number word,
// standing alone or against its unit, starts the token.
bool MayStartNumberWord(std::string_view token);

// The number word that stands at i, the first of its words ending at `end`
// (the next blank or the text's end); null where none does.
const PhraseNumberWord* NumberWordAt(std::string_view text, std::size_t i, std::size_t end);

// The number word written against a unit that reads at i ("한근은",
// "세시간"), the token ending at `end`; null where none is.
const PhraseNumberWord* NumberWordAgainstUnitAt(std::string_view text, std::size_t i, std::size_t end);

// The number word before large-number words at i ("삼만", "오천만"), the
// token ending at `end`; null where none is.
const PhraseNumberWord* NumberWordBeforeMultiplierAt(std::string_view text, std::size_t i, std::size_t end);

// A Sino-Korean number of two syllables or more ("삼십", "이백오십", "천이백"):
// its value and the length of its syllables; no length where none is.
struct SinoNumber {
    unsigned long long value = 0;
    std::size_t length = 0;
};

// The Sino-Korean syllable (digit or power) at i, if one is.
const PhraseSinoSyllable* SinoSyllableAt(std::string_view text, std::size_t i);

// The longest such number the token starts with, of at most `most` bytes.
SinoNumber SinoNumberAt(std::string_view token, std::size_t most);

// A Sino-Korean number that stands as the whole token ("삼십 평") or against
// a unit it reads with ("이백오십그램"); no length where none does.
SinoNumber SinoNumberWordAt(std::string_view token);

// Whether the words stand at i, in any letter case, a blank or the end after them.
bool WordsAt(std::string_view text, std::size_t i, std::string_view words);

// The fraction character at i, if one is.
const PhraseFraction* FractionAt(std::string_view text, std::size_t i);

}  // namespace mevrano::phrasing
