// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two conversions, as pure functions of their inputs.
#pragma once

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/number/extended.h"
#include "core/number_marks.h"

namespace mevrano {

// value × toFactor ÷ fromFactor: the multiplication first, each step rounded
// to extended. Throws ArithmeticError on overflow.
Extended ConvertByFactors(Extended value, Extended fromFactor, Extended toFactor);

// Indices of the temperature units, in list order.
enum TempUnit : int { Celsius = 0, Fahrenheit = 1, Kelvin = 2, Rankine = 3 };

// The fixed temperature formulas (offsets 273 and 460). Same unit: the value
// itself. Throws ArithmeticError on overflow.
Extended TempComputeValue(Extended value, int from, int to);

// A value of the category's unit `from` in its unit `to`.
Extended Convert(const Category& category, int from, int to, Extended value);

// The whole conversion from input text to the text the output box shows;
// an empty input gives an empty result. Throws ConversionError or
// ArithmeticError, having produced nothing.
std::string ConvertText(const Category& category, int from, int to, std::string_view input,
                        NumberMarks marks = {});

}  // namespace mevrano
