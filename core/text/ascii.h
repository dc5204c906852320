// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ASCII digits and letter case: unit symbols and English words match in any
// case, Hangul and other scripts as they are.
#pragma once

#include <algorithm>
#include <string_view>

namespace mevrano {

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The letter in lower case where it is an ASCII capital; any other byte as it is.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace mevrano
