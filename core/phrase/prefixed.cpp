// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/prefixed.h"

#include "core/phrase/names.h"
#include "core/phrase/split.h"
#include "core/text/blanks.h"
#include "core/text/word_lists.h"
#include "tables/phrase_prefixes.h"

namespace mevrano::phrasing {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Looks only at the first byte, so a word that can start no prefix is turned away before the table
// loops and the name lookup.
bool MayStartPrefix(char c) {
    static const FirstBytes bytes(PhrasePrefixes, [](const PhrasePrefix& p) { return p.text; });
    return bytes.Has(c);
}

}  // namespace

Prefixed PrefixedAt(std::string_view& rest) {
    const std::size_t at = SkipBlanks(rest, 0);
    if (at == rest.size() || !MayStartPrefix(rest[at])) return {};
    const std::string_view word = rest.substr(at, TokenEnd(rest, at) - at);
    for (const PhrasePrefix& prefix : PhrasePrefixes) {
        if (!word.starts_with(prefix.text)) continue;
        const std::string_view after = word.substr(prefix.text.size());
        for (const PrefixableUnit& unit : PrefixableUnits) {
            if (!after.starts_with(unit.symbol)) continue;
            // A letter after the symbol means a longer word, so the next unit is tried; a
            // particle, as in "kV를", may follow and stays in `rest`.
            if (after.size() > unit.symbol.size() && IsAsciiLetter(after[unit.symbol.size()])) continue;
            // A listed name wins over prefix and unit, and `rest` is left untouched.
            if (!ReadWord(word).empty()) return {};
            rest.remove_prefix(at + prefix.text.size() + unit.symbol.size());
            // The caller takes a power of 0 as no match, yet `rest` is already shortened here, so
            // no prefix in the table may have power 0.
            return {prefix.power, unit.unit};
        }
    }
    return {};
}

}  // namespace mevrano::phrasing
