// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_number_words.h"

#include <array>
#include <vector>

#include "core/phrase_split.h"

namespace mevrano::phrasing {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// The word stands alone there: a blank or the end follows it.
bool WordAt(std::string_view text, std::size_t i, std::string_view word) {
    return StartsWithIgnoringCase(text.substr(i), word) &&
           (i + word.size() == text.size() || IsBlankAt(text, i + word.size()));
}

// The number words by their first byte, in the table's order, built once: a
// text a launcher sends is compared with the few that could start it.
struct NumberWordEntry {
    const PhraseNumberWord* word;
    bool oneWord;  // no blank inside ("두", not "half a")
};
using NumberWordsByByte = std::array<std::vector<NumberWordEntry>, 256>;

const NumberWordsByByte& NumberWordsByFirstByte() {
    static const NumberWordsByByte table = [] {
        NumberWordsByByte byByte;
        for (const PhraseNumberWord& word : PhraseNumberWords)
            byByte[static_cast<unsigned char>(word.text[0])].push_back(
                {&word, TokenEnd(word.text, 0) == word.text.size()});
        return byByte;
    }();
    return table;
}

}  // namespace

// A word of one token is the token whole: only its length and bytes are
// compared, not the blank after it.
const PhraseNumberWord* NumberWordAt(std::string_view text, std::size_t i, std::size_t end) {
    for (const NumberWordEntry& entry : NumberWordsByFirstByte()[static_cast<unsigned char>(LowerAscii(text[i]))]) {
        const std::string_view word = entry.word->text;
        if (entry.oneWord ? word.size() == end - i && EqualsIgnoringAsciiCase(text.substr(i, end - i), word)
                          : WordAt(text, i, word))
            return entry.word;
    }
    return nullptr;
}

const PhraseFraction* FractionAt(std::string_view text, std::size_t i) {
    if (i >= text.size() || (text[i] != '\xC2' && text[i] != '\xE2')) return nullptr;
    for (const PhraseFraction& fraction : PhraseFractions)
        if (text.substr(i).starts_with(fraction.text)) return &fraction;
    return nullptr;
}


}  // namespace mevrano::phrasing
