// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/terminal_text.h"

#include <cstdio>

#include "core/text/quoted.h"
#include "core/text/utf8.h"

namespace mevrano::cli {
namespace {

// The length of the well-formed UTF-8 character that starts the text, or 0.
std::size_t Utf8CharacterLength(std::string_view text) {
    const Utf8Character character = Utf8At(text, 0);
    return IsStrayByte(character) ? 0 : character.length;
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

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8CharacterLength(text.substr(i));
        const std::size_t taken = length == 0 ? 1 : length;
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
    return out;
}

std::string QuotedForTerminal(std::string_view text) { return EscapedForTerminal(QuotedText(text)); }

}  // namespace mevrano::cli
