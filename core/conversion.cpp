// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/conversion.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/checked_arithmetic.h"
#include "core/errors.h"
#include "core/number_text.h"

namespace mevrano {
namespace {

// The formulas multiply by the extended values nearest to 1/5 and 1/9 in
// place of dividing.
// Divisions by powers of two, exact, so both are constants of the program.
constexpr Extended kTwoTo63 = static_cast<Extended>(UINT64_C(1) << 63);
constexpr Extended kFifth = static_cast<Extended>(UINT64_C(0xCCCCCCCCCCCCCCCD)) / kTwoTo63 / 8;
// Likewise about 1.7778 / 16, which is 0.1111.
constexpr Extended kNinth = static_cast<Extended>(UINT64_C(0xE38E38E38E38E38E)) / kTwoTo63 / 16;

// 100 goes to 900, 180 and then 212. Each step rounds, so reordering them can change the last
// digits.
Extended CelsiusToFahrenheit(Extended c) { return Add(Mul(Mul(c, 9), kFifth), 32); }
Extended FahrenheitToCelsius(Extended f) { return Mul(Mul(Sub(f, 32), 5), kNinth); }

}  // namespace

// With a value of 3, a from factor of 2 and a to factor of 5 this is 15 / 2 = 7.5. The product can
// overflow even where the quotient would have fitted.
Extended ConvertByFactors(Extended value, Extended fromFactor, Extended toFactor) {
    return Div(Mul(toFactor, value), fromFactor);
}

// Every path runs through Celsius or Fahrenheit, in the order written.
Extended TempComputeValue(Extended v, int from, int to) {
    if (from == to) return v;
    // Packs the pair into one number, so Kelvin to Rankine is 2 * 4 + 3 = 11. Same-unit pairs need
    // no case, as they have already returned.
    switch (from * 4 + to) {
    case Celsius * 4 + Fahrenheit: return CelsiusToFahrenheit(v);
    case Celsius * 4 + Kelvin: return Add(v, 273);
    case Celsius * 4 + Rankine: return Add(CelsiusToFahrenheit(v), 460);
    case Fahrenheit * 4 + Celsius: return FahrenheitToCelsius(v);
    case Fahrenheit * 4 + Kelvin: return Add(FahrenheitToCelsius(v), 273);
    case Fahrenheit * 4 + Rankine: return Add(v, 460);
    case Kelvin * 4 + Celsius: return Sub(v, 273);
    case Kelvin * 4 + Fahrenheit: return CelsiusToFahrenheit(Sub(v, 273));
    // 300 becomes 27, then 80.6, then 540.6.
    case Kelvin * 4 + Rankine: return Add(CelsiusToFahrenheit(Sub(v, 273)), 460);
    case Rankine * 4 + Celsius: return FahrenheitToCelsius(Sub(v, 460));
    case Rankine * 4 + Fahrenheit: return Sub(v, 460);
    case Rankine * 4 + Kelvin: return Add(FahrenheitToCelsius(Sub(v, 460)), 273);
    }
    throw std::out_of_range("temperature unit index outside 0 to 3");
}

Extended Convert(const Category& category, int from, int to, Extended value) {
    if (category.kind == ConversionKind::Temperature) return TempComputeValue(value, from, to);
    // Factor checks both indices, so a wrong one throws std::out_of_range before any arithmetic.
    return ConvertByFactors(value, Factor(category, from), Factor(category, to));
}

std::string ConvertText(const Category& category, int from, int to, std::string_view input, NumberMarks marks) {
    // Tested before parsing, so an empty box is not reported as a bad number.
    if (input.empty()) return {};
    return FormatResult(Convert(category, from, to, ParseNumber(input, marks)), marks);
}

ShownConversion ShowConversion(const Category& category, int from, int to, std::string_view input, NumberMarks marks) {
    ShownConversion shown;
    if (input.empty()) return shown;
    // Text that is not a number arrives as an empty optional, and TryConvert fills shown.error. It
    // catches only MevranoError, so a wrong unit index still leaves as an exception.
    if (const auto value = TryConvert(category, from, to, TryParseNumber(input, marks), input, shown.error))
        shown.result = FormatResult(*value, marks);
    return shown;
}

}  // namespace mevrano
