// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phrase reader's messages, in each language the interface speaks.
// "{1}", "{2}"… stand for the words a message is about, in order. In Korean,
// "{은/는}" is the particle after the word before it: the first form after a
// final consonant ("'그람'이라는"), the second after a vowel ("'floops'라는").
#pragma once

#include <string_view>

namespace mevrano {

struct PhraseMessageTexts {
    std::string_view tooLong;          // {1} the limit in bytes
    std::string_view empty;
    std::string_view noNumber;         // {1} the phrase
    std::string_view malformedNumber;  // {1} the number, {2} the decimal mark
    std::string_view zeroDenominator;  // {1} the fraction
    std::string_view tooManyWords;     // {1} the most words, {2} the number
    std::string_view noUnit;           // {1} the number or connector
    std::string_view unknownName;      // {1} the name
    std::string_view didYouMean;       // {1} the name suggested, after unknownName
    std::string_view differentThings;  // {1} {2} the source and its quantities, {3} {4} the target's
    std::string_view needsATarget;     // {1} the phrase
};

extern const PhraseMessageTexts PhraseMessagesEnglish;
extern const PhraseMessageTexts PhraseMessagesKorean;

}  // namespace mevrano
