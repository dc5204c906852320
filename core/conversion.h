// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two conversions, as pure functions of their inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/errors.h"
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
std::string ConvertText(const Category& category, int from, int to, std::string_view input, NumberMarks marks = {});

// A conversion as the window shows it: the output box's text, or the error
// box's text when the value did not convert.
struct ShownConversion {
    std::string result;  // empty when it failed, or when the input was empty
    std::string error;  // the error's display text when it failed, else empty
    bool Failed() const { return !error.empty(); }
};

// The whole conversion with its failure as text rather than an exception:
// for callers that answer many values (a batch, a search) and show each
// failure beside the others' results.
ShownConversion ShowConversion(const Category& category, int from, int to, std::string_view input,
                               NumberMarks marks = {});

// Its first steps for a value already read from `input` (no value: not a
// number), for callers converting one value into several units: the value
// converted, or none with the error box's text in `error`.
// Inline: the reader calls it for each answer, on its fastest path.
[[gnu::always_inline]] inline std::optional<Extended> TryConvert(const Category& category, int from, int to,
                                                                 const std::optional<Extended>& number,
                                                                 std::string_view input, std::string& error) {
    if (!number) {
        error = ConversionError(input).DisplayText();
        return std::nullopt;
    }
    try {
        return Convert(category, from, to, *number);
    } catch (const MevranoError& e) {
        error = e.DisplayText();
        return std::nullopt;
    }
}

}  // namespace mevrano
