// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/number_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/catalogue.h"
#include "core/phrase/names.h"
#include "core/phrase/split.h"
#include "core/text/ascii.h"
#include "core/text/blanks.h"
#include "core/text/word_lists.h"
#include "core/unit_names.h"
#include "core/text/utf8.h"
#include "tables/unit_aliases.h"

namespace mevrano::phrasing {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsIgnoringAsciiCase(text.substr(0, start.size()), start);
}

const PhraseNumberWord* NumberWordNamed(std::string_view text) {
    for (const PhraseNumberWord& word : PhraseNumberWords)
        if (word.text == text) return &word;
    return nullptr;
}

// One Hangul syllable is three bytes.
constexpr std::size_t kSyllable = 3;

bool IsOneSyllable(std::string_view name) { return name.size() == kSyllable && IsHangulSyllable(Utf8At(name, 0).code); }

// The first three bytes, one Hangul syllable, as one number.
std::uint32_t FirstSyllableCode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    return byte(0) << 16 | byte(1) << 8 | byte(2);
}

// Quick tests that rule out most words a launcher sends before any name is
// read: the first syllables of the number words written against a unit, and
// the first characters a unit's name may start with, folded. A name that
// reads starts with one of these: the index's names and the words of
// compound names begin so, and so do a name after "몇" and a name with
// periods or hyphens that reads without them.
class NumberWordsAgainstUnits {
public:
    NumberWordsAgainstUnits() {
        for (const std::string_view word : PhraseNumberWordsAgainstUnits) {
            if (word.size() < kSyllable)
                anyShorter_ = true;
            else
                firstSyllables_.push_back(FirstSyllable(word));
            firstBytes_[static_cast<unsigned char>(word[0])] = true;
        }
        const auto add = [this](std::string_view name) {
            const FoldedName folded(name);
            if (folded.size() > 0) nameStarts_.push_back(Utf8At(folded.lowered(), 0).code);
        };
        for (const Category& category : Categories())
            for (const UnitRow& unit : category.units) add(unit.name);
        for (const CategoryWords& block : UnitAliasBlocks())
            for (const auto aliases : {block.aliases, block.sharedAliases})
                for (const UnitAlias& alias : aliases) add(alias.text);
        for (const PhraseUnitSymbol& symbol : PhraseUnitSymbols) add(symbol.word);
        for (const std::string_view start : {"몇", ".", "-"}) add(start);
        std::sort(nameStarts_.begin(), nameStarts_.end());
    }

    bool MayStart(std::string_view token) const {
        if (token.empty() || !firstBytes_[static_cast<unsigned char>(token[0])]) return false;
        if (anyShorter_) return true;
        return token.size() >= kSyllable &&
               std::find(firstSyllables_.begin(), firstSyllables_.end(), FirstSyllable(token)) != firstSyllables_.end();
    }

    // A first character that folding drops ("^") says nothing: the name may read.
    bool MayStartName(std::string_view name) const {
        const FoldedName folded(name.substr(0, Utf8At(name, 0).length));
        return folded.size() == 0 ||
               std::binary_search(nameStarts_.begin(), nameStarts_.end(), Utf8At(folded.lowered(), 0).code);
    }

private:
    // The first three bytes, one Hangul syllable, as one number.
    static std::uint32_t FirstSyllable(std::string_view text) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
        };
        return byte(0) << 16 | byte(1) << 8 | byte(2);
    }
    std::array<bool, 256> firstBytes_{};
    std::vector<std::uint32_t> firstSyllables_;
    bool anyShorter_ = false;
    std::vector<char32_t> nameStarts_;
};

const NumberWordsAgainstUnits& AgainstUnits() {
    static const NumberWordsAgainstUnits words;
    return words;
}

// The number words by their first byte, in the table's order, built once: a
// text a launcher sends is compared with the few that could start it.
struct NumberWordEntry {
    const PhraseNumberWord* word;
    bool oneWord;  // no blank inside ("두", not "half a")
};
struct NumberWordsByByte {
    std::array<std::vector<NumberWordEntry>, 256> byByte;
    WordFilter firstWords;  // a quick no for a token that starts none of them
};

const NumberWordsByByte& NumberWordsByFirstByte() {
    static const NumberWordsByByte table = [] {
        NumberWordsByByte words;
        for (const PhraseNumberWord& word : PhraseNumberWords) {
            const bool oneWord = TokenEnd(word.text, 0) == word.text.size();
            words.byByte[static_cast<unsigned char>(word.text[0])].push_back({&word, oneWord});
            words.firstWords.Add(word.text.substr(0, TokenEnd(word.text, 0)));
        }
        return words;
    }();
    return table;
}

// The first words of the number words, and the first syllables of those
// written against a unit, in one filter.
const WordFilter& NumberWordStarts() {
    static const WordFilter filter = [] {
        WordFilter starts;
        for (const PhraseNumberWord& word : PhraseNumberWords) starts.Add(word.text.substr(0, TokenEnd(word.text, 0)));
        for (const std::string_view word : PhraseNumberWordsAgainstUnits) starts.Add(word.substr(0, kSyllable));
        return starts;
    }();
    return filter;
}

}  // namespace

bool MayStartNumberWord(std::string_view token) {
    const WordFilter& starts = NumberWordStarts();
    return starts.MayHold(token) || starts.MayHold(token.substr(0, kSyllable));
}

bool WordsAt(std::string_view text, std::size_t i, std::string_view words) {
    return StartsWithIgnoringCase(text.substr(i), words) &&
           (i + words.size() == text.size() || IsBlankAt(text, i + words.size()));
}

const PhraseNumberWord* NumberWordAgainstUnitAt(std::string_view text, std::size_t i, std::size_t end) {
    const NumberWordsAgainstUnits& words = AgainstUnits();
    const std::string_view token = text.substr(i, end - i);
    if (!words.MayStart(token)) return nullptr;
    for (const std::string_view number : PhraseNumberWordsAgainstUnits) {
        if (!token.starts_with(number) || token.size() == number.size()) continue;
        const std::string_view unit = token.substr(number.size());
        if (!words.MayStartName(unit)) continue;
        const std::string_view name = TypedName(unit);
        if (IsOneSyllable(name) && !IsOneOf(name, PhraseOneSyllableUnitsAgainstNumbers)) continue;
        const FoldedName folded(unit);
        if (ReadName({folded.exact(), folded.lowered()}).empty()) continue;
        return NumberWordNamed(number);
    }
    return nullptr;
}

// The Sino-Korean syllable at i, found by its three bytes as one number:
// most texts a launcher sends hold none, and are turned away at once.
const PhraseSinoSyllable* SinoSyllableAt(std::string_view text, std::size_t i) {
    static const auto codes = [] {
        std::array<std::uint32_t, std::size(PhraseSinoSyllables)> list{};
        for (std::size_t k = 0; k < list.size(); ++k) list[k] = FirstSyllableCode(PhraseSinoSyllables[k].text);
        return list;
    }();
    if (i + kSyllable > text.size()) return nullptr;
    const std::uint32_t code = FirstSyllableCode(text.substr(i));
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (codes[k] == code) return &PhraseSinoSyllables[k];
    return nullptr;
}

SinoNumber SinoNumberAt(std::string_view token, std::size_t most) {
    constexpr int kGroupPower = 4;  // 만, the first power that starts a group
    constexpr int kNoPower = 99;
    unsigned long long total = 0, group = 0;
    int digit = 0, smallBound = kGroupPower, groupBound = kNoPower, syllables = 0;
    SinoNumber longest;
    for (std::size_t i = 0; i + kSyllable <= std::min(token.size(), most); i += kSyllable) {
        const PhraseSinoSyllable* row = SinoSyllableAt(token, i);
        if (row == nullptr) break;
        if (row->digit > 0) {
            if (digit > 0) break;  // "이삼" is no number
            digit = row->digit;
        } else if (row->power < kGroupPower) {
            if (row->power >= smallBound) break;
            unsigned long long place = 1;
            for (int p = 0; p < row->power; ++p) place *= 10;
            group += static_cast<unsigned long long>(digit > 0 ? digit : 1) * place;
            digit = 0, smallBound = row->power;
        } else {
            if (row->power >= groupBound) break;
            group += static_cast<unsigned long long>(digit);
            unsigned long long place = 1;
            for (int p = 0; p < row->power; ++p) place *= 10;
            total += (group == 0 ? 1 : group) * place;
            group = 0, digit = 0, smallBound = kGroupPower, groupBound = row->power;
        }
        if (++syllables >= 2) longest = {total + group + static_cast<unsigned long long>(digit), i + kSyllable};
    }
    return longest;
}

SinoNumber SinoNumberWordAt(std::string_view token) {
    // Two syllables at least: "십자가" is turned away at its second.
    if (SinoSyllableAt(token, kSyllable) == nullptr || SinoSyllableAt(token, 0) == nullptr) return {};
    const NumberWordsAgainstUnits& words = AgainstUnits();
    for (std::size_t most = token.size(); most >= 2 * kSyllable; most -= kSyllable) {
        const SinoNumber number = SinoNumberAt(token, most);
        if (number.length == 0) return {};
        if (number.length == token.size()) return number;
        const std::string_view unit = token.substr(number.length);
        const std::string_view name = TypedName(unit);
        most = number.length;
        if (!words.MayStartName(unit) || (IsOneSyllable(name) && !IsOneOf(name, PhraseOneSyllableUnitsAgainstNumbers)))
            continue;
        const FoldedName folded(unit);
        if (!ReadName({folded.exact(), folded.lowered()}).empty()) return number;
    }
    return {};
}

const PhraseNumberWord* NumberWordBeforeMultiplierAt(std::string_view text, std::size_t i, std::size_t end) {
    const std::string_view token = text.substr(i, end - i);
    for (const std::string_view number : PhraseNumberWordsBeforeMultipliers) {
        if (!token.starts_with(number)) continue;
        const std::string_view after = token.substr(number.size());
        for (const PhraseMultiplier& multiplier : PhraseMultipliers)
            if (after.starts_with(multiplier.text)) return NumberWordNamed(number);
    }
    return nullptr;
}

// A word of one token is the token whole: only its length and bytes are
// compared, not the blank after it.
const PhraseNumberWord* NumberWordAt(std::string_view text, std::size_t i, std::size_t end) {
    const NumberWordsByByte& words = NumberWordsByFirstByte();
    const std::string_view token = text.substr(i, end - i);
    if (!words.firstWords.MayHold(token)) return nullptr;
    for (const NumberWordEntry& entry : words.byByte[static_cast<unsigned char>(LowerAscii(text[i]))]) {
        const std::string_view word = entry.word->text;
        if (entry.oneWord ? word.size() == token.size() && EqualsIgnoringAsciiCase(token, word)
                          : WordsAt(text, i, word))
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
