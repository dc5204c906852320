// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How text becomes a number and numbers become text, everywhere in the
// program. Each function depends only on its arguments; the marks default to
// "." and ",".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended.h"
#include "core/number_marks.h"

namespace mevrano {

// Reads the whole input text as a number. Throws ConversionError for a text
// that is not one, including any text whose value lies beyond the extended
// range. Callers treat the empty text themselves. The digits make a whole
// number as the extended arithmetic accumulates them (exact up to 19
// significant digits), which is then scaled by its power of ten with one
// correct rounding.
Extended ParseNumber(std::string_view text, NumberMarks marks = {});

// The same reading without the error: nothing for a text that is not a
// number, for callers that go through many texts and answer each failure.
std::optional<Extended> TryParseNumber(std::string_view text, NumberMarks marks = {});

// The same reading with every value through the C library's exact
// conversion and none through the fast paths: slower, and the reference
// those are checked against.
std::optional<Extended> TryParseNumberExactly(std::string_view text, NumberMarks marks = {});

// At most seven significant digits, plain from 0.0001 to 9999999 and
// scientific ("1.234568E7", "1E-5") outside.
std::string FormatResult(Extended value, NumberMarks marks = {});

// The value rounded to a whole number, digits grouped in threes, then " KB".
std::string FormatKilobytes(Extended value, NumberMarks marks = {});

// "45 %".
std::string FormatPercent(long long value);

}  // namespace mevrano
