// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's limits, apart from its public header so that its internals
// need not include it.
#pragma once

#include <cstddef>

namespace mevrano {

// Longest phrase read, in bytes; a longer text is refused unread.
inline constexpr std::size_t kPhraseLimit = 256;

// Room for a phrase as the reader rewrites it, folded and then shaped: a
// phrase may grow as it is shaped ("3천" is "3000"), so more than it takes.
inline constexpr std::size_t kShapedTextLimit = 1024;

}  // namespace mevrano
