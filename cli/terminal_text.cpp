// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/terminal_text.h"

#include <cstdio>

namespace mevrano::cli {
namespace {

// The length of the well-formed UTF-8 character that starts the text, or 0.
std::size_t Utf8CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return lead < 0x80 ? 1 : 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// C1 controls (U+0080 to U+009F) act on terminals as the C0 ones do.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

// Appends the text escaped until the next character would pass `limit`
// bytes of it; returns the bytes taken.
std::size_t AppendEscapedText(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8CharacterLength(text.substr(i));
        const std::size_t taken = length == 0 ? 1 : length;
        if (i + taken > limit) break;
        const std::string_view character = text.substr(i, taken);
        if (length == 0 || IsControl(character)) {
            for (const char byte : character) AppendEscaped(out, static_cast<unsigned char>(byte));
        } else if (character == "\\") {
            out += "\\\\";
        } else {
            out += character;
        }
        i += taken;
    }
    return i;
}

}  // namespace

std::string QuotedForTerminal(std::string_view text) {
    std::string quoted = "'";
    const std::size_t taken = AppendEscapedText(quoted, text, kQuotedPrefixBytes);
    if (taken == text.size()) return quoted + "'";
    return quoted + "…' (" + std::to_string(text.size()) + " bytes)";
}

std::string EscapedForTerminal(std::string_view text) {
    std::string escaped;
    AppendEscapedText(escaped, text, text.size());
    return escaped;
}

}  // namespace mevrano::cli
