// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/quoted.h"

#include <cstdio>

#include "core/text/utf8.h"

namespace mevrano {
namespace {

// C0 controls, DEL and the C1 controls (U+0080 to U+009F), which act on
// terminals as the C0 ones do.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Characters that show nothing, or turn the text after them around: a
// quotation holding one looks like other words than it holds.
bool IsHiddenOrReordering(char32_t code) {
    return code == 0x061C  // Arabic letter mark
           || (code >= 0x200B && code <= 0x200F)  // zero-width characters, LRM, RLM
           || code == 0x2028 || code == 0x2029  // line and paragraph separators
           || (code >= 0x202A && code <= 0x202E)  // embeddings and overrides
           || code == 0x2060  // word joiner
           || (code >= 0x2066 && code <= 0x2069)  // isolates
           || code == 0xFEFF;  // zero-width no-break space
}

void AppendByteEscape(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

void AppendCodeEscape(std::string& out, char32_t code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "\\u{%04X}", static_cast<unsigned>(code));
    out += hex;
}

// Appends the character that starts the text, escaped, to `out`; returns
// how many bytes of the text it took.
std::size_t AppendEscapedCharacter(std::string& out, std::string_view text, bool doubleBackslash) {
    const Utf8Character character = Utf8At(text, 0);
    const std::string_view bytes = text.substr(0, character.length);
    if (IsStrayByte(character) || IsControl(character.code)) {
        for (const char byte : bytes) AppendByteEscape(out, static_cast<unsigned char>(byte));
    } else if (IsHiddenOrReordering(character.code)) {
        AppendCodeEscape(out, character.code);
    } else if (character.code == U'\\' && doubleBackslash) {
        out += "\\\\";
    } else {
        out += bytes;
    }
    return character.length;
}

std::string Escaped(std::string_view text, bool doubleBackslash) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += AppendEscapedCharacter(out, text.substr(i), doubleBackslash);
    return out;
}

}  // namespace

std::string QuotedText(std::string_view text) {
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t length = Utf8At(text, kept).length;
        if (kept + length > kQuotedPrefixBytes) break;
        kept += length;
    }
    std::string quoted = "'" + std::string(text.substr(0, kept));
    if (kept == text.size()) return quoted + "'";
    return quoted + "…' (" + std::to_string(text.size()) + " bytes)";
}

std::string EscapedForTerminal(std::string_view text) { return Escaped(text, true); }

std::string QuotedForTerminal(std::string_view text) { return EscapedForTerminal(QuotedText(text)); }

std::string EscapedForDisplay(std::string_view text) { return Escaped(text, false); }

void EscapeForTerminal(std::string_view text, const std::function<void(std::string_view)>& write) {
    constexpr std::size_t kPieceBytes = 16 * 1024;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        i += AppendEscapedCharacter(piece, text.substr(i), true);
        if (piece.size() >= kPieceBytes || i == text.size()) {
            write(piece);
            piece.clear();
        }
    }
}

}  // namespace mevrano
