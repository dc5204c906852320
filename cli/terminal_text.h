// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User text quoted in a message for a terminal: short, and never able to
// move the cursor or change colours.
#pragma once

#include <string>
#include <string_view>

namespace mevrano::cli {

// The text quoted as every message quotes a user's words (QuotedText: 'abc',
// or cut short: 'abc…' (10485760 bytes)), then escaped: control characters
// and bytes that are not UTF-8 appear as C escapes (\t, \x1b), a backslash
// as \\.
std::string QuotedForTerminal(std::string_view text);

// The whole text, escaped as above but neither quoted nor cut: for messages
// that already quote the user's words and are short by construction.
std::string EscapedForTerminal(std::string_view text);

}  // namespace mevrano::cli
