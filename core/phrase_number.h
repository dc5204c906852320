// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number a phrase starts with, as the input box reads numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/number_marks.h"

namespace mevrano::phrasing {

constexpr std::string_view kMinusSign = "\u2212";

struct NumberScan {
    std::size_t end = 0;  // 0: no number
    bool malformed = false;
};

// The number the text starts with, as the input box reads numbers, with
// groups of three digits allowed in its whole part.
NumberScan ScanNumber(std::string_view text, NumberMarks marks);

// The whole of a malformed number, for its message: digits, marks and the sign.
std::string_view MalformedNumber(std::string_view text);

// The number as the input box takes it: less its grouping marks, with a
// typed minus sign (U+2212) as "-".
std::string InputText(std::string_view typed, NumberMarks marks);

}  // namespace mevrano::phrasing
