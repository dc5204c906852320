// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Units the unit lists lack that people ask for every day ("1 치", "2 컵",
// "사과 한 근", "1 stone"), each defined exactly by a unit the lists hold:
// a count of that unit, written as decimal text. A phrase reads them; the
// window shows them through the listed unit.
#pragma once

#include <array>
#include <string_view>

namespace mevrano {

// What a word before the value must say for a row to be read.
enum class AddedContext : unsigned char {
    None,     // the row is read wherever its name is
    Produce,  // fruit and vegetables ("사과 한 근", "채소 두 근")
};

struct AddedUnit {
    std::string_view name;   // as answers show it, with `label` after it in brackets
    std::string_view label;  // which unit of that name it is: "한국 200 ml", "US"
    int category;            // the category's code
    std::string_view unit;   // the listed unit it is defined by, by its list name
    std::string_view ratio;  // how many of `unit` one of it is, exact decimal text
    // Every way a phrase may spell it, the name among them; blanks and
    // ASCII letter case do not matter. Unused places are empty.
    std::array<std::string_view, 12> spellings;
    // A spelling whose letter case matters and that reads only beside a
    // unit of the same quantity ("2 T to ml"), else empty.
    std::string_view besideItsQuantity;
    AddedContext context;
    // Read first for a Hangul name where several rows share it: the Korean
    // kitchen's cup for "컵", the US cup for "cup".
    bool korean;
    std::string_view source;  // where the definition comes from
};

extern const AddedUnit AddedUnits[26];

struct AddedContextWord {
    std::string_view text;  // as typed, without a particle
    AddedContext context;
};

extern const AddedContextWord AddedContextWords[24];

}  // namespace mevrano
