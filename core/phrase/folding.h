// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Full-width forms from an input method ("１２ｃｍ", "３．５ ｋｇ") read as
// their ASCII forms, and a question mark as a blank.
#pragma once

#include <string_view>

#include "core/phrase/limits.h"
#include "core/text/fixed_text.h"

namespace mevrano::phrasing {

// Whether `text` may hold anything to fold: most Korean phrases do not.
bool NeedsFolding(std::string_view text);

// `text` folded into `room`, without blanks at either end.
std::string_view Fold(std::string_view text, FixedText<kShapedTextLimit>& room);

}  // namespace mevrano::phrasing
