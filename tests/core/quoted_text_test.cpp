// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User text quoted in messages: bounded, inert on a terminal, and never
// able to hide or turn around the words it stands for.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text/quoted.h"

namespace mevrano {
namespace {

TEST(QuotedForTerminal, EscapesControlsAndCutsLongTexts) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string quoted;
    };
    const std::string fortyBytes(40, 'a');
    const std::string fortyOneBytes(41, 'a');
    // 13 Hangul syllables of three bytes: 39 bytes, then one more that would
    // end past the 40th byte.
    std::string hangul;
    for (int i = 0; i < 14; ++i) hangul += "길";
    const Case cases[] = {
        {"plain", "1\tinch cm 1", "'1\\tinch cm 1'"},
        {"empty", "", "''"},
        {"Hangul kept", "길이", "'길이'"},
        {"line ends", "a\r\nb", "'a\\r\\nb'"},
        {"escape sequence", "\x1b[2J", "'\\x1b[2J'"},
        {"NUL and DEL", std::string_view("a\0b\x7f", 4), "'a\\x00b\\x7f'"},
        {"backslash doubled", "a\\x1b", "'a\\\\x1b'"},
        {"C1 control as UTF-8", "\xc2\x9b" "31m", "'\\xc2\\x9b31m'"},
        {"no-break space kept", "\xc2\xa0", "'\xc2\xa0'"},
        {"stray and overlong bytes", "\xff\xc0\xaf", "'\\xff\\xc0\\xaf'"},
        {"truncated sequence", "\xea\xb8", "'\\xea\\xb8'"},
        {"encoded surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"zero-width space", "in\u200bch", "'in\\u{200B}ch'"},
        {"exactly the prefix", fortyBytes, "'" + fortyBytes + "'"},
        {"one byte over", fortyOneBytes, "'" + fortyBytes + "…' (41 bytes)"},
        {"cut between characters", hangul, "'" + hangul.substr(0, 39) + "…' (42 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuotedForTerminal(c.text), c.quoted);
    }
}

// Every character that shows nothing or reorders its neighbours, and the
// controls, in both forms: the stream's, where a backslash is doubled so
// that each escape reads back one way, and the window's and page's, where
// it is left as typed.
TEST(EscapedText, ShowsEveryHiddenOrActingCharacterInBothForms) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view forTerminal;
        std::string_view forDisplay;
    };
    const Case cases[] = {
        {"C0 control", "a\x01" "b", "a\\x01b", "a\\x01b"},
        {"escape", "\x1b[31mred", "\\x1b[31mred", "\\x1b[31mred"},
        {"tab and line ends", "a\tb\r\n", "a\\tb\\r\\n", "a\\tb\\r\\n"},
        {"DEL", "a\x7f", "a\\x7f", "a\\x7f"},
        {"C1 control", "\xc2\x9b" "2J", "\\xc2\\x9b2J", "\\xc2\\x9b2J"},
        {"last C1 control", "\xc2\x9f", "\\xc2\\x9f", "\\xc2\\x9f"},
        {"first character past C1 kept", "\xc2\xa0", "\xc2\xa0", "\xc2\xa0"},
        {"left-to-right embedding", "\u202a", "\\u{202A}", "\\u{202A}"},
        {"right-to-left override", "a\u202eb", "a\\u{202E}b", "a\\u{202E}b"},
        {"pop directional formatting", "\u202c", "\\u{202C}", "\\u{202C}"},
        {"left-to-right isolate", "\u2066", "\\u{2066}", "\\u{2066}"},
        {"pop directional isolate", "\u2069", "\\u{2069}", "\\u{2069}"},
        {"Arabic letter mark", "\u061c", "\\u{061C}", "\\u{061C}"},
        {"zero-width space", "in\u200bch", "in\\u{200B}ch", "in\\u{200B}ch"},
        {"zero-width joiner", "\u200d", "\\u{200D}", "\\u{200D}"},
        {"right-to-left mark", "\u200f", "\\u{200F}", "\\u{200F}"},
        {"word joiner", "\u2060", "\\u{2060}", "\\u{2060}"},
        {"byte order mark", "\ufeff" "5", "\\u{FEFF}5", "\\u{FEFF}5"},
        {"line separator", "a\u2028b", "a\\u{2028}b", "a\\u{2028}b"},
        {"paragraph separator", "\u2029", "\\u{2029}", "\\u{2029}"},
        {"neighbours kept", "\u200a\u2010\u202f\u2065\u206a", "\u200a\u2010\u202f\u2065\u206a",
         "\u200a\u2010\u202f\u2065\u206a"},
        {"stray byte", "\xff", "\\xff", "\\xff"},
        {"backslash", "1\\2", "1\\\\2", "1\\2"},
        {"Korean and symbols kept", "길이 m² °C", "길이 m² °C", "길이 m² °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapedForTerminal(c.text), c.forTerminal);
        EXPECT_EQ(EscapedForDisplay(c.text), c.forDisplay);
    }
}

// A text too long to copy whole comes out in pieces that make up exactly
// what the whole text would, a character cut by no piece.
TEST(EscapedText, InPiecesMakesUpTheWholeEscape) {
    std::string text;
    for (int i = 0; i < 20'000; ++i) text += i % 7 == 0 ? "\x1b\u200b길" : "ab\\";
    std::string joined;
    int pieces = 0;
    EscapeForTerminal(text, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
    });
    EXPECT_EQ(joined, EscapedForTerminal(text));
    EXPECT_GT(pieces, 1);
}

}  // namespace
}  // namespace mevrano
