// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a word is one of a short fixed list, and which bytes a list's
// words start with.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/text/ascii.h"

namespace mevrano {

// The lists hold a few short words: comparing bytes in line beats a call
// to compare each one.
template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
    const auto same = [word](std::string_view item) {
        if (item.size() != word.size()) return false;
        for (std::size_t i = 0; i < item.size(); ++i)
            if (item[i] != word[i]) return false;
        return true;
    };
    return std::any_of(std::begin(list), std::end(list), same);
}

template <std::size_t N>
bool IsOneOfIgnoringCase(std::string_view word, const std::string_view (&list)[N]) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](std::string_view w) { return EqualsIgnoringAsciiCase(word, w); });
}

// The bytes a list's words start with: a text that starts with no other
// byte is compared with none of the list.
class FirstBytes {
public:
    template <class List, class Text>
    FirstBytes(const List& list, Text text) {
        for (const auto& item : list) bytes_[static_cast<unsigned char>(text(item)[0])] = true;
    }
    bool Has(char c) const { return bytes_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> bytes_{};
};

}  // namespace mevrano
