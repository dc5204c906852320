// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/lead.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/phrase/names.h"
#include "core/phrase/number.h"
#include "core/phrase/split.h"
#include "core/text/blanks.h"
#include "core/text/utf8.h"
#include "core/text/word_lists.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

// Sorts the words in front of a number into a Lead, and joins scale and speed words to the unit
// they govern. ReadLead goes through the blank-separated tokens once and gives each to the first
// kind it fits. SpeedUnit pairs a speed word with the length unit that LengthUnitAt reads, and
// looks the pair up in PhraseSpeedWords. LedTargetUnit does this for a target: it settles scale
// words itself and hands speed words on to SpeedUnit. No state is kept between calls.
constexpr std::size_t kMostMeasuredWords = 3;

// The length unit of the word that starts the text, by its list name.
std::optional<std::string_view> LengthUnitAt(std::string_view text) {
    const std::string_view word = text.substr(0, TokenEnd(text, 0));
    const FoldedName folded(word);
    // A name may read in several categories, and only a reading in category 1 counts here. The
    // listed name is returned, not the typed spelling, so that SpeedUnit can compare it with a
    // row's lengthUnit.
    for (const UnitReading& r : ReadName({folded.exact(), folded.lowered()}))
        if (r.category->code == 1) return r.category->units[r.index].name;
    return std::nullopt;
}

bool HasStrayByte(std::string_view word) {
    for (std::size_t i = 0; i < word.size();) {
        const Utf8Character c = Utf8At(word, i);
        if (IsStrayByte(c)) return true;
        i += c.length;
    }
    return false;
}

bool IsMinusSign(std::string_view token) { return !token.empty() && MinusSignLength(token) == token.size(); }

}  // namespace

// A later scale or speed word replaces an earlier one. The order of the tests matters: a target
// mark counts as one only after a named word, and before that it falls through to the tests below.
Lead ReadLead(std::string_view text) {
    Lead lead;
    std::size_t namedBegin = 0, namedEnd = 0, named = 0;
    bool markAfterNamed = false;
    for (std::size_t i = SkipBlanks(text, 0); i < text.size(); i = SkipBlanks(text, TokenEnd(text, i))) {
        const std::string_view token = text.substr(i, TokenEnd(text, i) - i);
        const auto scale = std::find_if(std::begin(PhraseScaleWords), std::end(PhraseScaleWords),
                                        [&](const PhraseScaleWord& w) { return w.text == token; });
        const auto speed = std::find_if(std::begin(PhraseSpeedWords), std::end(PhraseSpeedWords),
                                        [&](const PhraseSpeedWord& w) { return w.text == token; });
        if (scale != std::end(PhraseScaleWords))
            lead.scale = scale->unit;
        else if (speed != std::end(PhraseSpeedWords))
            lead.speed = speed->text;
        else if (token == PhraseBelowZero)
            lead.belowZero = true;
        // After words for what is measured, a dash parts them from the number ("room - 12 m2").
        else if (IsMinusSign(token) && (named == 0 || markAfterNamed))
            lead.minus = true;
        else if (named > 0 && IsOneOfIgnoringCase(token, PhraseTargetMarks))
            markAfterNamed = true;
        else if (IsOneOfIgnoringCase(token, PhraseLeadWords))
            continue;
        else {
            // Bytes that are no text ("\xFF\xFE 1 inch") are not passed over.
            if (HasStrayByte(token)) lead.tooLong = true;
            // A named word after a target mark starts the span afresh: in "room in feet in" it
            // begins at "feet", while named has counted both words.
            if (named == 0 || markAfterNamed) namedBegin = i, markAfterNamed = false;
            namedEnd = i + token.size();
            ++named;
        }
    }
    // Only a mark with no named word after it makes a target, and then the word count is not
    // checked. Without one, a fourth named word sets tooLong.
    if (named > 0 && markAfterNamed)
        lead.target = text.substr(namedBegin, namedEnd - namedBegin);
    else if (named > kMostMeasuredWords)
        lead.tooLong = true;
    return lead;
}

// Blanks at the front of rest are dropped even where nothing is found, but the unit word is taken
// off only once a row matches both the speed and the length.
std::string_view SpeedUnit(std::string_view speed, std::string_view& rest) {
    rest.remove_prefix(SkipBlanks(rest, 0));
    const std::optional<std::string_view> length = LengthUnitAt(rest);
    if (!length) return {};
    for (const PhraseSpeedWord& row : PhraseSpeedWords) {
        if (row.text != speed || row.lengthUnit != *length) continue;
        rest.remove_prefix(TokenEnd(rest, 0));
        return row.velocityUnit;
    }
    return {};
}

std::string_view LedTargetUnit(std::string_view leadWord, std::string_view unitWord) {
    // Most words start with no scale or speed word: no name need be read for them.
    const auto starts = [&](std::string_view word) { return leadWord.starts_with(word); };
    if (std::none_of(std::begin(PhraseScaleWords), std::end(PhraseScaleWords),
                     [&](const PhraseScaleWord& w) { return starts(w.text); }) &&
        std::none_of(std::begin(PhraseSpeedWords), std::end(PhraseSpeedWords),
                     [&](const PhraseSpeedWord& w) { return starts(w.text); }))
        return {};
    const std::string_view lead = TypedName(leadWord);
    // A scale word settles the answer here: beside anything but the degree word it gives nothing,
    // and the speed words are not tried.
    for (const PhraseScaleWord& row : PhraseScaleWords)
        if (row.text == lead) return TypedName(unitWord) == PhraseDegree ? row.unit : std::string_view{};
    if (std::none_of(std::begin(PhraseSpeedWords), std::end(PhraseSpeedWords),
                     [&](const PhraseSpeedWord& row) { return row.text == lead; }))
        return {};
    // unitWord is this function's own copy, so what SpeedUnit takes off it does not reach the
    // caller.
    return SpeedUnit(lead, unitWord);
}

}  // namespace mevrano::phrasing
