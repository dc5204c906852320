// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading typed text one character at a time, without allocating.
#pragma once

#include <cstddef>
#include <string_view>

namespace mevrano {

struct Utf8Character {
    char32_t code;  // U+DC00 plus the byte for a byte that starts no character
    std::size_t length;  // bytes taken, at least 1
};

// The character that starts at `offset` (which must lie inside the text).
// ASCII, most of what is typed, is read here without a call; the rest by
// Utf8AtBeyondAscii.
Utf8Character Utf8AtBeyondAscii(std::string_view text, std::size_t offset);
inline Utf8Character Utf8At(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    return lead < 0x80 ? Utf8Character{lead, 1} : Utf8AtBeyondAscii(text, offset);
}

// Whether Utf8At read a byte that starts no well-formed character: no such
// character decodes to a surrogate.
inline bool IsStrayByte(const Utf8Character& c) { return c.code >= 0xDC00 && c.code <= 0xDCFF; }

// A precomposed Hangul syllable, 가 to 힣.
inline bool IsHangulSyllable(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

// Where the character that ends before `at` starts (0 < at <= text's size):
// continuation bytes are passed back over.
inline std::size_t Utf8StartBefore(std::string_view text, std::size_t at) {
    std::size_t i = at - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace mevrano
