// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's own words inside a message. Every client quotes them the same
// way, and a long paste cannot bury the message.
#pragma once

#include <cstddef>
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

}  // namespace mevrano
