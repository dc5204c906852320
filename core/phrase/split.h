// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phrase reader's words: the phrase trimmed, then what follows its
// number split at blanks and around connector signs, and what the small
// words between the units are (connectors, fillers).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/text/ascii.h"
#include "core/text/blanks.h"
#include "core/text/word_lists.h"
#include "core/unit_names.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {

// Words after the number that a phrase may hold: two names of a few words
// each, a connector and some Korean filler. More is not a phrase, and the
// cap keeps the search over word splits small.
constexpr std::size_t kMostWords = 12;

// Words one unit name may take ("US fluid ounces", "degrees Celsius").
constexpr std::size_t kLongestName = 4;

inline bool IsConnectorWord(std::string_view word) {
    return std::any_of(std::begin(PhraseConnectorWords), std::end(PhraseConnectorWords),
                       [&](std::string_view c) { return EqualsIgnoringAsciiCase(word, c); });
}

inline bool IsConnector(std::string_view word) { return IsConnectorWord(word) || IsOneOf(word, PhraseConnectorSigns); }

// A quick "no" for words of a list: bits for each length and first three
// bytes, in lower case, that a listed word has. A word whose bit is clear
// is in none of the lists, in any letter case; one whose bit is set may be.
class WordFilter {
public:
    void Add(std::string_view word) {
        const std::uint32_t key = Key(word);
        Set(Bit(key, kFirstMix));
        Set(Bit(key, kSecondMix));
    }
    bool MayHold(std::string_view word) const {
        const std::uint32_t key = Key(word);
        return IsSet(Bit(key, kFirstMix)) && IsSet(Bit(key, kSecondMix));
    }

private:
    static constexpr std::size_t kBits = 2048;
    // Two bits a word, each by its own multiplication, so that the few bytes
    // Hangul starts with spread and one word rarely passes for another.
    static constexpr std::uint32_t kFirstMix = 2654435761u, kSecondMix = 2246822519u;
    static std::uint32_t Key(std::string_view word) {
        const auto at = [&](std::size_t i) {
            return i < word.size() ? static_cast<unsigned char>(LowerAscii(word[i])) : 0u;
        };
        return static_cast<std::uint32_t>(word.size()) << 24 | at(0) << 16 | at(1) << 8 | at(2);
    }
    static std::size_t Bit(std::uint32_t key, std::uint32_t mix) { return (key * mix) >> 21; }
    void Set(std::size_t bit) { bits_[bit / 64] |= std::uint64_t{1} << (bit % 64); }
    bool IsSet(std::size_t bit) const { return (bits_[bit / 64] >> (bit % 64) & 1) != 0; }
    std::array<std::uint64_t, kBits / 64> bits_{};
};

// Words that only glue the parts together: fillers and lone particles.
bool IsFiller(std::string_view word);

inline bool IsSeparator(std::string_view word) { return IsConnector(word) || IsFiller(word); }

// Every connector sign starts with one of these bytes ("→" and "⇒" with
// 0xE2); any other byte is ruled out without a look at the signs.
inline bool MayStartConnectorSign(char byte) { return byte == '-' || byte == '=' || byte == '>' || byte == '\xE2'; }

// The connector sign that starts the text there, if any.
std::string_view ConnectorSignAt(std::string_view text, std::size_t offset);

// The phrase without blanks around it and without the question marks a
// question ends with ("3평은 몇 제곱미터?"), nor a connector sign before
// them ("2 bar = ?").
std::string_view TrimPhrase(std::string_view text);

// A run of words as the name index matches it.
struct FoldedSpan {
    std::string_view exact;
    std::string_view lowered;
};

class Words {
public:
    // Splits the text after the number at blanks and around connector signs.
    // False when there are more words than a phrase holds.
    bool Split(std::string_view text);

    // Fillers that lead ("5를 피트에서 미터로") or trail ("10 kg 변환") go.
    void DropOuterFillers() {
        while (count_ > 0 && IsFiller(words_[count_ - 1])) --count_;
        std::size_t lead = 0;
        while (lead < count_ && IsFiller(words_[lead])) ++lead;
        std::copy(words_.begin() + lead, words_.begin() + count_, words_.begin());
        count_ -= lead;
    }

    // Folds the words once, so that any run of them reads as a name
    // without folding it again; call after the last change to the words.
    void Fold() {
        for (std::size_t i = 0; i < count_; ++i) {
            folded_.Append(words_[i]);
            foldedEnd_[i] = folded_.size();
        }
    }

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const { return words_[i]; }

    // Words first to last - 1 as one name, folded. Only blanks stand
    // between two words, and folding drops blanks, so the name is the
    // words' folded texts end to end.
    FoldedSpan Folded(std::size_t first, std::size_t last) const {
        if (folded_.tooLong()) return {};
        const std::size_t begin = first == 0 ? 0 : foldedEnd_[first - 1];
        const std::size_t length = foldedEnd_[last - 1] - begin;
        return {folded_.exact().substr(begin, length), folded_.lowered().substr(begin, length)};
    }

    // Words first to last - 1, as typed with whatever stood between them.
    std::string_view Span(std::size_t first, std::size_t last) const {
        const char* begin = words_[first].data();
        const char* end = words_[last - 1].data() + words_[last - 1].size();
        return {begin, static_cast<std::size_t>(end - begin)};
    }

private:
    std::array<std::string_view, kMostWords> words_{};
    std::size_t count_ = 0;
    FoldedName folded_;
    std::array<std::size_t, kMostWords> foldedEnd_{};
};

}  // namespace mevrano::phrasing
