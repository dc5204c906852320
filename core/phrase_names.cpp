// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_names.h"

#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

// Looks up the unit a phrase's word names, though the word may carry Korean grammar around it.
// ReadName peels off a leading question word, then a particle, an ending, or both, asking the
// shared index again after each step and stopping at the first hit. QuotedName strips the same
// pieces by spelling alone, without the index.
constexpr std::string_view kHowMany = "몇";

// The name less a particle at its end, if one reads.
UnitReadings ReadWithoutParticle(std::string_view exact, std::string_view lowered) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    for (const std::string_view particle : PhraseParticles) {
        if (!exact.ends_with(particle) || exact.size() == particle.size()) continue;
        // The same byte count is cut from both views, so `lowered` must match `exact` byte for
        // byte in length.
        const std::size_t kept = exact.size() - particle.size();
        UnitReadings readings = index.Read(exact.substr(0, kept), lowered.substr(0, kept));
        if (!readings.empty()) return readings;
    }
    return {};
}

// The length of a question's ending on the name ("평이야", "kg인가요"), else 0.
std::size_t EndingLength(std::string_view typed) {
    // The first ending in table order wins, not the longest; a text that is nothing but an ending
    // gives 0, so no name is cut to nothing.
    for (const std::string_view ending : PhraseEndings)
        if (typed.ends_with(ending) && typed.size() > ending.size()) return ending.size();
    return 0;
}

}  // namespace

UnitReadings ReadName(FoldedSpan name) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    auto [exact, lowered] = name;
    if (exact.starts_with(kHowMany) && exact.size() > kHowMany.size()) {
        // The whole word goes first, so a name that itself begins with the prefix is found before
        // the prefix is dropped.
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
    return readings;
}

std::string_view QuotedName(std::string_view typed) {
    if (typed.starts_with(kHowMany) && typed.size() > kHowMany.size()) typed.remove_prefix(kHowMany.size());
    typed.remove_suffix(EndingLength(typed));
    for (const std::string_view particle : PhraseParticles)
        if (typed.ends_with(particle) && typed.size() > particle.size())
            return typed.substr(0, typed.size() - particle.size());
    return typed;
}

}  // namespace mevrano::phrasing
