// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/blanks.h"

namespace mevrano {

std::string_view TrimBlanks(std::string_view text) {
    while (IsBlankAt(text, 0)) text.remove_prefix(Utf8At(text, 0).length);
    // A blank is one byte (space, tab) or the last bytes of a longer one.
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
            const std::size_t at = text.size() - length;
            if (!MayStartBlank(text[at])) continue;
            const Utf8Character c = Utf8At(text, at);
            if (c.length == length && IsBlank(c.code)) {
                text.remove_suffix(length);
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

}  // namespace mevrano
