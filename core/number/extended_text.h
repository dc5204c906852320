// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended values written in full, for texts that are read again: the
// phrases hand the window a value they worked out as its text.
#pragma once

#include <string>

#include "core/number/extended.h"

namespace mevrano {

// The shortest text that reads back as the same value, written plainly or
// with an exponent ("1e+30"), whichever is shorter: as std::to_chars writes
// an x87 long double.
std::string ShortestText(Extended value);

// The value to `digits` significant digits, as printf's "%.<digits>Lg"
// writes an x87 long double.
std::string GeneralText(Extended value, int digits);

}  // namespace mevrano
