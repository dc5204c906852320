// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/split.h"

#include <span>

#include "core/text/blanks.h"
#include "core/text/word_lists.h"

namespace mevrano::phrasing {
namespace {

// Trims a phrase's ends and cuts text into words, with connector signs standing as words of their
// own. The words are views into the caller's text, so that text must outlive them. Split leaves
// fillers in place; DropOuterFillers then asks IsFiller which outer ones to drop, and Fold must
// come after that.
constexpr std::array<std::string_view, 2> kQuestionMarks = {"?", "\uFF1F"};

// Built on the first call and then shared. It must take in each list that IsFiller searches, since
// a word missing here is turned down before the search.
const WordFilter& Fillers() {
    static const WordFilter filter = [] {
        WordFilter words;
        for (const auto list :
             {std::span<const std::string_view>(PhraseFillerWords), std::span<const std::string_view>(PhraseParticles),
              std::span<const std::string_view>(PhraseClauseWords),
              std::span<const std::string_view>(PhraseMeasureWords),
              std::span<const std::string_view>(PhraseEnglishFillers)})
            for (const std::string_view word : list) words.Add(word);
        return words;
    }();
    return filter;
}

}  // namespace

// Most words a phrase holds are none of these: the filter rules them out
// before the lists are searched.
bool IsFiller(std::string_view word) {
    if (!Fillers().MayHold(word)) return false;
    return IsOneOf(word, PhraseFillerWords) || IsOneOf(word, PhraseParticles) || IsOneOf(word, PhraseClauseWords) ||
           IsOneOf(word, PhraseMeasureWords) || IsOneOfIgnoringCase(word, PhraseEnglishFillers);
}

std::string_view ConnectorSignAt(std::string_view text, std::size_t offset) {
    // The offset must lie inside the text, as its byte is read unchecked.
    if (!MayStartConnectorSign(text[offset])) return {};
    // The first match wins, so list order decides where one sign begins another.
    for (const std::string_view sign : PhraseConnectorSigns)
        if (text.substr(offset).starts_with(sign)) return sign;
    return {};
}

std::string_view TrimPhrase(std::string_view text) {
    text = TrimBlanks(text);
    bool asked = false;
    // Repeats until a pass removes nothing, so "kg? ？" loses both marks and becomes "kg".
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view mark : kQuestionMarks) {
            if (text.ends_with(mark)) {
                text = TrimBlanks(text.substr(0, text.size() - mark.size()));
                trimmed = asked = true;
            }
        }
    }
    // "2 bar = ?": the question mark stands where the target would, and
    // asks for every target, as "2 bar" does.
    if (asked)
        for (const std::string_view sign : PhraseConnectorSigns)
            if (text.size() > sign.size() && text.ends_with(sign))
                return TrimBlanks(text.substr(0, text.size() - sign.size()));
    return text;
}

bool Words::Split(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = Utf8At(text, i);
        if (IsBlank(c.code)) {
            i += c.length;
            continue;
        }
        std::size_t end = i + ConnectorSignAt(text, i).size();
        if (end == i) {
            // Neither a sign nor a blank stands at i here, so at least one character is taken and
            // the outer loop moves on: "cm→in" gives "cm", "→" and "in".
            while (end < text.size() && (!MayStartConnectorSign(text[end]) || ConnectorSignAt(text, end).empty())) {
                const Utf8Character next = Utf8At(text, end);
                if (IsBlank(next.code)) break;
                end += next.length;
            }
        }
        // Checked before storing, so twelve words pass and a thirteenth fails.
        if (count_ == kMostWords) return false;
        words_[count_++] = text.substr(i, end - i);
        i = end;
    }
    return true;
}

}  // namespace mevrano::phrasing
