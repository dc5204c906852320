// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Blanks a user may type between words, and the words between them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/text/utf8.h"

namespace mevrano {

// Space, tab, no-break space, the thin and narrow no-break spaces and the
// ideographic (full-width) space.
inline bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0xA0 || code == 0x2009 || code == 0x202F || code == 0x3000;
}

// Every blank starts with one of these bytes; a character that starts with
// any other is no blank, and is not decoded to find out.
inline constexpr std::array<bool, 256> kBlankStarts = [] {
    std::array<bool, 256> starts{};
    for (const unsigned char byte : {' ', '\t', '\xC2', '\xE2', '\xE3'}) starts[byte] = true;
    return starts;
}();

inline bool MayStartBlank(char byte) { return kBlankStarts[static_cast<unsigned char>(byte)]; }

inline bool IsBlankAt(std::string_view text, std::size_t i) {
    return i < text.size() && MayStartBlank(text[i]) && IsBlank(Utf8At(text, i).code);
}

inline std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (IsBlankAt(text, i)) i += Utf8At(text, i).length;
    return i;
}

// The end of the word that starts there: the next blank or the text's end.
// Taken a byte at a time: no byte inside a character starts a blank, so the
// blanks are found where a walk by characters finds them.
inline std::size_t TokenEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && !IsBlankAt(text, i)) ++i;
    return i;
}

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace mevrano
