// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/messages.h"

#include <algorithm>

#include "core/phrase/limits.h"
#include "core/phrase/names.h"
#include "core/phrase/split.h"
#include "core/text/quoted.h"
#include "core/text/utf8.h"
#include "core/unit_names.h"
#include "tables/phrase_messages.h"

namespace mevrano::phrasing {
namespace {

// A name the program offers, as against the user's words (QuotedText).
std::string QuotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Turns a failed Reading into a sentence for the user. FailureMessage picks the Korean or English
// texts, then the pattern for the failure, and quotes the words it concerns. FilledMessage puts
// those words into the pattern and asks EndsInConsonant which particle form fits the text built so
// far. Unknown names go through UnknownNameMessage, which may add a suggestion, and Captions names
// the categories when two units do not measure the same thing.
std::string Captions(const UnitReadings& readings) {
    std::string captions;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // Several units of one name in one category ("컵") name it once.
        const UnitReading* first = readings.begin();
        // Only the readings before this one are searched, so a category is named at its first
        // reading and the order of the readings is kept.
        if (std::any_of(first, first + i, [&](const UnitReading& r) { return r.category == readings[i].category; }))
            continue;
        if (!captions.empty()) captions += ", ";
        captions += readings[i].category->caption;
    }
    return captions;
}

// Whether the text, read aloud, ends in a consonant: the last Hangul
// syllable's final, or the Korean name of the last digit or letter ("1" 일,
// "m" 엠). Quotes and brackets around a word are not read.
bool EndsInConsonant(std::string_view text) {
    // Words arrive here already quoted, so the closing quote has to come off before the last
    // character can be judged.
    std::size_t end = text.size();
    while (end > 0 && std::string_view("'\")]} ").find(text[end - 1]) != std::string_view::npos) --end;
    if (end == 0) return true;
    const char32_t code = Utf8At(text, Utf8StartBefore(text, end)).code;
    // Hangul syllables run from 0xAC00 in blocks of 28, one for each final, and the first of a
    // block has none. "도" is 1988 past the start, remainder 0, a vowel; "컵" is 8949 past it,
    // remainder 17, a consonant.
    if (IsHangulSyllable(code)) return (code - 0xAC00) % 28 != 0;
    // The last digit is enough for round numbers too: "10" is judged by its 0, and 십, 백 and 천 end
    // in consonants as 영 does.
    if (code < 0x80 && IsAsciiDigit(static_cast<char>(code)))
        return std::string_view("013678").find(static_cast<char>(code)) != std::string_view::npos;
    if (code < 0x80)
        return std::string_view("lmnr").find(LowerAscii(static_cast<char>(code))) != std::string_view::npos;
    // Other characters beyond ASCII, such as "㎡", count as ending in a consonant.
    return true;
}

std::string UnknownNameMessage(std::string_view typed, const PhraseMessageTexts& texts) {
    // The stripped name is both quoted and searched for, so a particle does not count as a
    // difference from the nearest name.
    const std::string_view name = TypedName(typed);
    std::string message = FilledMessage(texts.unknownName, {QuotedText(name)});
    if (const auto nearest = UnitNameIndex::Shared().Nearest(name))
        message += FilledMessage(texts.didYouMean, {QuotedName(*nearest)});
    return message;
}

}  // namespace

std::string FilledMessage(std::string_view pattern, std::initializer_list<std::string_view> words) {
    std::string message;
    for (std::size_t i = 0; i < pattern.size();) {
        // A brace that is never closed is copied as plain text. Only the pattern is scanned, so
        // braces inside the user's words stay as typed.
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            message += pattern[i++];
            continue;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        if (const std::size_t slash = inside.find('/'); slash != std::string_view::npos) {
            // The form before the slash follows a consonant. The choice looks at the message so
            // far, so a particle slot must come right after its word: "psi" takes 는 from "{은/는}",
            // "km" takes 은.
            message += EndsInConsonant(message) ? inside.substr(0, slash) : inside.substr(slash + 1);
        } else {
            // Only the first character is read, so slots run from 1 to 9. A character below '0'
            // wraps to a huge number, and a slot with no word adds nothing.
            const std::size_t n = static_cast<std::size_t>(inside.empty() ? 0 : inside[0] - '0');
            if (n >= 1 && n <= words.size()) message += *(words.begin() + (n - 1));
        }
        i = close + 1;
    }
    return message;
}

// The strings quoted in each call live until FilledMessage has returned its own string, so the
// views passed to it stay valid.
std::string FailureMessage(const Reading& r, NumberMarks marks, MessageLanguage language) {
    const PhraseMessageTexts& texts =
        language == MessageLanguage::Korean ? PhraseMessagesKorean : PhraseMessagesEnglish;
    switch (r.failure) {
    case Failure::None: break;
    case Failure::TooLong: return FilledMessage(texts.tooLong, {std::to_string(kPhraseLimit)});
    case Failure::Empty: return std::string(texts.empty);
    case Failure::NoNumber: return FilledMessage(texts.noNumber, {QuotedText(r.phrase)});
    case Failure::MalformedNumber:
        return FilledMessage(texts.malformedNumber,
                             {QuotedText(r.word), QuotedName(std::string_view(&marks.decimal, 1))});
    case Failure::ZeroDenominator: return FilledMessage(texts.zeroDenominator, {QuotedText(r.word)});
    case Failure::TooManyWords:
        return FilledMessage(texts.tooManyWords, {std::to_string(kMostWords), QuotedText(r.number)});
    case Failure::NoUnit: return FilledMessage(texts.noUnit, {QuotedText(r.number)});
    // Shares the text of NoUnit but quotes the word, not the number.
    case Failure::NothingAfterConnector: return FilledMessage(texts.noUnit, {QuotedText(r.word)});
    case Failure::UnknownSource:
    case Failure::UnknownTarget: return UnknownNameMessage(r.word, texts);
    case Failure::NeedsATarget: return FilledMessage(texts.needsATarget, {QuotedText(r.phrase)});
    // The order fills slots 1 to 4: the first word, its categories, the other word, its
    // categories.
    case Failure::DifferentThings:
        return FilledMessage(texts.differentThings, {QuotedText(TypedName(r.word)), Captions(r.from),
                                                     QuotedText(TypedName(r.otherWord)), Captions(r.to)});
    }
    // Failure::None ends here with an empty message.
    return {};
}

}  // namespace mevrano::phrasing
