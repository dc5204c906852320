// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Full-width forms ("１２ｃｍ", "３．５ ｋｇ") come from an input method whose
// width the user did not choose: each reads as its ASCII form.
#pragma once

namespace mevrano {

// The ASCII character the full-width form (U+FF01 to U+FF5E) stands for, or
// '\0' for any other character.
constexpr char AsciiOfFullWidth(char32_t code) {
    constexpr char32_t kFirst = 0xFF01, kLast = 0xFF5E, kOffset = 0xFEE0;
    return code >= kFirst && code <= kLast ? static_cast<char>(code - kOffset) : '\0';
}

}  // namespace mevrano
