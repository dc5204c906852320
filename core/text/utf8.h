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

}  // namespace mevrano
