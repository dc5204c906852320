// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/quoted.h"

#include "core/text/utf8.h"

namespace mevrano {

std::string QuotedText(std::string_view text) {
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t length = Utf8At(text, kept).length;
        if (kept + length > kQuotedPrefixBytes) break;
        kept += length;
    }
    std::string quoted = "'" + std::string(text.substr(0, kept));
    if (kept == text.size()) return quoted + "'";
    return quoted + "…' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace mevrano
