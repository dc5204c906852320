// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_names.h"

#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

constexpr std::string_view kHowMany = "몇";

}  // namespace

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
    for (const std::string_view particle : PhraseParticles) {
        if (!exact.ends_with(particle) || exact.size() == particle.size()) continue;
        const std::size_t kept = exact.size() - particle.size();
        readings = index.Read(exact.substr(0, kept), lowered.substr(0, kept));
        if (!readings.empty()) return readings;
    }
    return readings;
}

std::string_view QuotedName(std::string_view typed) {
    if (typed.starts_with(kHowMany) && typed.size() > kHowMany.size()) typed.remove_prefix(kHowMany.size());
    for (const std::string_view particle : PhraseParticles)
        if (typed.ends_with(particle) && typed.size() > particle.size())
            return typed.substr(0, typed.size() - particle.size());
    return typed;
}

}  // namespace mevrano::phrasing
