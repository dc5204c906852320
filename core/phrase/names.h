// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit names as a phrase types them: with a Korean particle at their end
// or "몇" in front ("인치를", "몇제곱미터").
#pragma once

#include <string_view>

#include "core/phrase/split.h"
#include "core/unit_names.h"

namespace mevrano::phrasing {

// The readings of a name, read as it stands first, then without a particle
// at its end and without "몇" in front.
UnitReadings ReadName(FoldedSpan name);

// A name that reads only beside a unit of its quantity ("k" beside a
// temperature is the kelvin), read beside the partner's readings; a
// particle or question's ending on it is read past.
UnitReadings ReadPartnered(FoldedSpan name, const UnitReadings& partner);
bool IsPartneredName(std::string_view word);

// A word as typed, folded and read as a name.
UnitReadings ReadWord(std::string_view word);

// The units of the one name a single typing slip away from the word, read
// without its particle ("centimetr", "kilomter를"); none where no name or
// several are that close.
UnitReadings ReadSlipped(std::string_view word);

// Whether the word reads as a name only with a particle or ending taken
// off it ("자는", "ft야"): a word that ends a clause, not a part of a value.
bool CarriesParticle(std::string_view word);

// The name as a message quotes it: without a particle or "몇" around it.
std::string_view TypedName(std::string_view typed);

}  // namespace mevrano::phrasing
