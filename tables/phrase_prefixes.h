// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Metric prefixes a phrase may put on a unit whose lists lack that multiple
// ("3 kV", "100 nF", "2 GHz"): the prefixes, and the units written as
// symbols that take them. A name that already means a unit ("mm", "min",
// "Pa") is read as that unit and never as a prefix and a symbol.
#pragma once

#include <string_view>

namespace mevrano {

struct PhrasePrefix {
    std::string_view text;  // as typed; letter case matters
    int power;              // of ten
};
extern const PhrasePrefix PhrasePrefixes[11];

struct PrefixableUnit {
    std::string_view symbol;  // as typed after the prefix; letter case matters
    int category;             // the category's code
    std::string_view unit;    // the unit's name in its list
};
extern const PrefixableUnit PrefixableUnits[16];

}  // namespace mevrano
