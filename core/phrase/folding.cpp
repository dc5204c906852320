// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/folding.h"

#include "core/text/blanks.h"
#include "core/text/full_width.h"
#include "core/text/utf8.h"

namespace mevrano::phrasing {
namespace {

constexpr char32_t kFullWidthQuestion = 0xFF1F, kIdeographicSpace = 0x3000;

}  // namespace

// Full-width forms come from an input method whose width the user did not
// choose; a question mark inside a phrase stands for the target ("2 bar = ?
// psi"), and a colon before a blank ends a label. Neither byte of either starts a Hangul syllable, so most Korean
// phrases are not copied.
bool NeedsFolding(std::string_view text) {
    // Three searches for a byte each beat one loop over the bytes that asks three questions.
    return text.find('?') != std::string_view::npos || text.find('\xEF') != std::string_view::npos ||
           text.find('\xE3') != std::string_view::npos || text.find(':') != std::string_view::npos;
}

std::string_view Fold(std::string_view text, FixedText<kShapedTextLimit>& room) {
    room.Clear();
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = Utf8At(text, i);
        // A colon before a blank ends a label ("5'9\": in cm"); one inside a word is the word's.
        const bool labelColon = c.code == U':' && (i + 1 == text.size() || text[i + 1] == ' ');
        if (c.code == U'?' || c.code == kFullWidthQuestion || c.code == kIdeographicSpace || labelColon) {
            room.Append(" ");
        } else if (const char plain = AsciiOfFullWidth(c.code)) {
            room.Append(plain);
        } else {
            room.Append(text.substr(i, c.length));
        }
        i += c.length;
    }
    return TrimBlanks(room.view());
}

}  // namespace mevrano::phrasing
