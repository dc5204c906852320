// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers written without digits: words ("두 근", "half a mile") and
// fraction characters ("½ cup").
#pragma once

#include <cstddef>
#include <string_view>

#include "tables/phrase_words.h"

namespace mevrano::phrasing {

// The number word that stands at i, the first of its words ending at `end`
// (the next blank or the text's end); null where none does.
const PhraseNumberWord* NumberWordAt(std::string_view text, std::size_t i, std::size_t end);

// The fraction character at i, if one is.
const PhraseFraction* FractionAt(std::string_view text, std::size_t i);

}  // namespace mevrano::phrasing
