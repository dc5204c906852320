// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

constexpr std::string_view kHowMany = "몇";
constexpr std::size_t kRespelledLimit = 128;

// Whether the text ends in a Hangul syllable: three bytes, the first of
// them 0xEA to 0xED. Every particle and ending does, so a name that does
// not is ruled out before the lists are searched.
bool EndsInHangul(std::string_view text) {
    return text.size() >= 3 && static_cast<unsigned char>(text[text.size() - 3]) >= 0xEA &&
           static_cast<unsigned char>(text[text.size() - 3]) <= 0xED;
}

// The name less a particle at its end, if one reads.
UnitReadings ReadWithoutParticle(std::string_view exact, std::string_view lowered) {
    if (!EndsInHangul(exact)) return {};
    const UnitNameIndex& index = UnitNameIndex::Shared();
    for (const std::string_view particle : PhraseParticles) {
        if (!exact.ends_with(particle) || exact.size() == particle.size()) continue;
        const std::size_t kept = exact.size() - particle.size();
        UnitReadings readings = index.Read(exact.substr(0, kept), lowered.substr(0, kept));
        if (!readings.empty()) return readings;
    }
    return {};
}

// The length of a question's ending on the name ("평이야", "kg인가요"), else 0.
std::size_t EndingLength(std::string_view typed) {
    // Every ending is Hangul, three bytes a syllable: a name that does not
    // end in a Hangul syllable is ruled out before the list is searched.
    if (typed.size() < 4 || static_cast<unsigned char>(typed[typed.size() - 3]) < 0xEA) return 0;
    for (const std::string_view ending : PhraseEndings)
        if (typed.ends_with(ending) && typed.size() > ending.size()) return ending.size();
    return 0;
}

// The name as a person may also spell it: "ft." and "fl. oz" with periods
// of abbreviation, "square-feet" with hyphens, "sq_ft" with underscores,
// "제곱미터(㎡)" with its symbol in brackets. Read without periods, hyphens
// and underscores, and before the bracket.
UnitReadings ReadRespelled(std::string_view exact, std::string_view lowered) {
    if (exact.ends_with(')')) {
        const std::size_t open = exact.find('(');
        if (open != std::string_view::npos && open > 0)
            return ReadName({exact.substr(0, open), lowered.substr(0, open)});
    }
    const auto mark = [](char c) { return c == '.' || c == '-' || c == '_'; };
    if (std::none_of(exact.begin(), exact.end(), mark)) return {};
    std::array<char, kRespelledLimit> plainExact, plainLowered;
    std::size_t size = 0;
    for (std::size_t i = 0; i < exact.size() && size < kRespelledLimit; ++i) {
        if (mark(exact[i])) continue;
        plainExact[size] = exact[i];
        plainLowered[size++] = lowered[i];
    }
    if (size == 0 || size == kRespelledLimit) return {};
    const std::string_view e(plainExact.data(), size), l(plainLowered.data(), size);
    UnitReadings readings = UnitNameIndex::Shared().Read(e, l);
    return readings.empty() ? ReadWithoutParticle(e, l) : readings;
}

// The word is the folded text: the same with its blanks dropped.
bool FoldsTo(std::string_view word, std::string_view folded) {
    std::size_t i = 0;
    for (const char c : word) {
        if (c == ' ') continue;
        if (i == folded.size() || folded[i] != c) return false;
        ++i;
    }
    return i == folded.size();
}

// A part of a compound name by its symbol ("meters" as "m"), if it has one.
std::string_view SymbolOf(std::string_view lowered) {
    for (const PhraseUnitSymbol& row : PhraseUnitSymbols)
        if (FoldsTo(row.word, lowered)) return row.symbol;
    return {};
}

// "km per hour", "meters per second": the parts of a compound name with
// "per" between them read as the name written with "/", each part as typed
// or by its symbol ("km/hour", "km/h"; "m/s").
UnitReadings ReadPerForm(std::string_view exact, std::string_view lowered) {
    for (std::size_t at = lowered.find(PhrasePer); at != std::string_view::npos; at = lowered.find(PhrasePer, at + 1)) {
        const std::size_t after = at + PhrasePer.size();
        if (at == 0 || after == lowered.size() || exact.size() + 1 > kRespelledLimit) continue;
        const std::string_view top = lowered.substr(0, at), bottom = lowered.substr(after);
        const std::string_view tops[] = {exact.substr(0, at), SymbolOf(top)};
        const std::string_view bottoms[] = {exact.substr(after), SymbolOf(bottom)};
        for (const std::string_view t : tops) {
            for (const std::string_view b : bottoms) {
                if (t.empty() || b.empty()) continue;
                std::array<char, kRespelledLimit> joined, joinedLowered;
                const std::size_t size = t.size() + 1 + b.size();
                std::copy(t.begin(), t.end(), joined.begin());
                joined[t.size()] = '/';
                std::copy(b.begin(), b.end(), joined.begin() + t.size() + 1);
                std::transform(joined.begin(), joined.begin() + size, joinedLowered.begin(), LowerAscii);
                UnitReadings readings =
                    UnitNameIndex::Shared().Read({joined.data(), size}, {joinedLowered.data(), size});
                if (!readings.empty()) return readings;
            }
        }
    }
    return {};
}

}  // namespace

UnitReadings ReadWord(std::string_view word) {
    const FoldedName folded(word);
    return ReadName({folded.exact(), folded.lowered()});
}

UnitReadings ReadPartnered(FoldedSpan name, const UnitReadings& partner) {
    for (const PhrasePartneredName& row : PhrasePartneredNames) {
        if (TypedName(name.exact) != row.text) continue;
        const Category& category = CategoryByCode(row.category);
        const std::optional<int> index = FindUnitIndex(category, row.unit);
        if (!index || !partner.Has(category)) continue;
        UnitReadings readings;
        readings.Add({&category, *index});
        return readings;
    }
    return {};
}

bool IsPartneredName(std::string_view word) {
    return std::any_of(
        std::begin(PhrasePartneredNames), std::end(PhrasePartneredNames),
        [&](const PhrasePartneredName& row) { return word.starts_with(row.text) && TypedName(word) == row.text; });
}

UnitReadings ReadName(FoldedSpan name) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    auto [exact, lowered] = name;
    if (exact.starts_with(kHowMany) && exact.size() > kHowMany.size()) {
        const UnitReadings readings = index.Read(exact, lowered);
        if (!readings.empty()) return readings;
        exact.remove_prefix(kHowMany.size());
        lowered.remove_prefix(kHowMany.size());
    }
    UnitReadings readings = index.Read(exact, lowered);
    if (!readings.empty()) return readings;
    readings = ReadWithoutParticle(exact, lowered);
    if (!readings.empty()) return readings;
    if (const std::size_t ending = EndingLength(exact)) {
        const std::size_t kept = exact.size() - ending;
        readings = index.Read(exact.substr(0, kept), lowered.substr(0, kept));
        if (readings.empty()) readings = ReadWithoutParticle(exact.substr(0, kept), lowered.substr(0, kept));
    }
    if (readings.empty()) readings = ReadRespelled(exact, lowered);
    if (readings.empty()) readings = ReadPerForm(exact, lowered);
    return readings;
}

UnitReadings ReadSlipped(std::string_view word) { return UnitNameIndex::Shared().OneSlipFrom(TypedName(word)); }

bool CarriesParticle(std::string_view word) {
    if (!EndsInHangul(word) || TypedName(word).size() == word.size()) return false;
    const FoldedName folded(word);
    return UnitNameIndex::Shared().Read(folded.exact(), folded.lowered()).empty();
}

std::string_view TypedName(std::string_view typed) {
    if (typed.starts_with(kHowMany) && typed.size() > kHowMany.size()) typed.remove_prefix(kHowMany.size());
    typed.remove_suffix(EndingLength(typed));
    for (const std::string_view particle : PhraseParticles) {
        if (!typed.ends_with(particle) || typed.size() <= particle.size()) continue;
        // "킬로" is a name whole, not "킬" and a particle: a short name is
        // read whole first (a longer one with a particle's last syllable
        // would read as the shorter name only by chance).
        const std::string_view kept = typed.substr(0, typed.size() - particle.size());
        if (kept.size() <= 2 * 3) {
            const FoldedName folded(typed);
            if (!UnitNameIndex::Shared().Read(folded.exact(), folded.lowered()).empty()) return typed;
        }
        return kept;
    }
    return typed;
}

}  // namespace mevrano::phrasing
