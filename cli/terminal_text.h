// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User text quoted in a message for a terminal: short, and never able to
// move the cursor or change colours.
#pragma once

#include <string>
#include <string_view>

namespace mevrano::cli {

// How many bytes of the text a quotation shows at most, before escaping.
inline constexpr std::size_t kQuotedPrefixBytes = 40;

// The text between apostrophes. Control characters and bytes that are not
// UTF-8 appear as C escapes (\t, \x1b); a backslash as \\. A longer text is
// cut after kQuotedPrefixBytes at a character boundary, marked by "…" and
// followed by its length: 'abc…' (10485760 bytes).
std::string QuotedForTerminal(std::string_view text);

// The whole text, escaped as above but neither quoted nor cut: for messages
// that already quote the user's words and are short by construction.
std::string EscapedForTerminal(std::string_view text);

}  // namespace mevrano::cli
