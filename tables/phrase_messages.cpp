// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/phrase_messages.h"

namespace mevrano {

// Fills the phrase reader's message table once for each language, as constant text with numbered
// blanks. Designated initializers must follow the field order in the header, and a field left out
// still compiles, as an empty message.
const PhraseMessageTexts PhraseMessagesEnglish = {
    .tooLong = "phrase longer than {1} bytes",
    .empty = "empty phrase",
    .noNumber = "no number at the start of {1}",
    .malformedNumber = "{1} is not a number (the decimal mark is {2})",
    .zeroDenominator = "{1} divides by zero",
    .tooManyWords = "more than {1} words after {2}",
    .noUnit = "no unit after {1}",
    .unknownName = "no unit named {1}",
    .didYouMean = "; did you mean {1}?",
    .differentThings = "{1} ({2}) and {3} ({4}) measure different things",
    .needsATarget = "{1} is no conversion without a unit to convert to",
};

// The blanks go by number, so a sentence may reorder them: tooManyWords has {2} before {1} here. A
// particle with a single form, as "의" in noNumber, needs no pair.
const PhraseMessageTexts PhraseMessagesKorean = {
    .tooLong = "구절이 {1}바이트보다 깁니다",
    .empty = "빈 구절입니다",
    .noNumber = "{1}의 앞에 수가 없습니다",
    .malformedNumber = "{1}{은/는} 수가 아닙니다 (소수점은 {2})",
    .zeroDenominator = "{1}{은/는} 0으로 나눕니다",
    .tooManyWords = "{2} 뒤의 낱말이 {1}개보다 많습니다",
    .noUnit = "{1} 뒤에 단위가 없습니다",
    .unknownName = "{1}{이라는/라는} 단위는 없습니다",
    .didYouMean = "; {1}{을/를} 찾으셨나요?",
    .differentThings = "{1}({2}){과/와} {3}({4}){은/는} 서로 다른 양을 잽니다",
    .needsATarget = "{1}{은/는} 바꿀 단위가 함께 있어야 변환합니다",
};

}  // namespace mevrano
