// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/phrase_prefixes.h"

namespace mevrano {

const PhrasePrefix PhrasePrefixes[11] = {
    {"T", 12}, {"G", 9}, {"M", 6}, {"k", 3}, {"c", -2}, {"m", -3},
    {"µ", -6}, {"μ", -6}, {"u", -6}, {"n", -9}, {"p", -12},
};

// Each symbol after a prefix ends where a letter does not follow, so "mAh"
// is milli-ampere-hours and never milliamperes followed by "h".
const PrefixableUnit PrefixableUnits[16] = {
    {"V", 37, "Volt"},      {"A", 36, "Amp"},       {"Ah", 35, "Ah"},         {"C", 35, "C(Coulomb)"},
    {"F", 34, "F(farad)"},  {"H", 38, "H(Henry)"},  {"T", 39, "Tesla(T)"},    {"Wb", 33, "Wb(weber)"},
    {"Hz", 20, "Hz"},       {"W", 11, "Watts"},     {"Wh", 10, "WH"},         {"J", 10, "J"},
    {"eV", 10, "eV"},       {"N", 9, "N"},          {"Pa", 12, "Pa(N/m²"},    {"St", 22, "Stokes"},
};

}  // namespace mevrano
