// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User text quoted for a terminal: bounded and inert.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/terminal_text.h"

namespace mevrano::cli {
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
        {"exactly the prefix", fortyBytes, "'" + fortyBytes + "'"},
        {"one byte over", fortyOneBytes, "'" + fortyBytes + "…' (41 bytes)"},
        {"cut between characters", hangul, "'" + hangul.substr(0, 39) + "…' (42 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuotedForTerminal(c.text), c.quoted);
    }
}

}  // namespace
}  // namespace mevrano::cli
