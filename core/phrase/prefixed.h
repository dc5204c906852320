// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "3 kV", "2 GHz": a metric prefix the lists lack on a unit that takes one.
#pragma once

#include <string_view>

namespace mevrano::phrasing {

struct Prefixed {
    int power = 0;  // of ten; 0 where the word is no prefixed unit
    std::string_view unit;  // by its list name
};

// The prefixed unit that is the first word of `rest`, taken off it with
// the blanks before it; nothing where that word is a unit's name already.
Prefixed PrefixedAt(std::string_view& rest);

}  // namespace mevrano::phrasing
