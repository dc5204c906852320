// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's own words inside a message. Every client quotes them the same
// way: a long paste cannot bury the message, and no character of it can act
// on a terminal or hide and reorder the text around it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mevrano {

// How many bytes of the words a quotation shows at most.
inline constexpr std::size_t kQuotedPrefixBytes = 40;

// The words between apostrophes: 'abc'. Longer words are cut after
// kQuotedPrefixBytes at a character boundary, marked by "…" and followed by
// their length: 'abc…' (300 bytes). Names the program itself offers stay in
// double quotes, so the two never mix up.
std::string QuotedText(std::string_view text);

// A message for a text stream (standard output or error, a file shown
// later). Control characters (C0, DEL, C1) and bytes that are not UTF-8
// appear as C escapes (\t, \x1b, \xc2\x9b); characters that are invisible
// or reorder the text around them (bidirectional controls, zero-width
// characters, the line and paragraph separators) as \u{200B}; a backslash
// as \\, so that every escape reads back one way.
std::string EscapedForTerminal(std::string_view text);

// QuotedText, then escaped as above: the user's words in a message that is
// built for a stream.
std::string QuotedForTerminal(std::string_view text);

// A message for the window or the page: the same escapes, but a backslash
// stays as typed, since nothing reads those messages back.
std::string EscapedForDisplay(std::string_view text);

// EscapedForTerminal a piece at a time, for a text too long to copy whole:
// `write` receives the escaped text in order, in pieces of a few kilobytes.
void EscapeForTerminal(std::string_view text, const std::function<void(std::string_view)>& write);

}  // namespace mevrano
