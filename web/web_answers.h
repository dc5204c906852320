// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the web page shows, as JSON texts from the core: the window's texts
// and category grid, one conversion, the readings of a phrase. The page only
// puts these strings on screen; every digit and message comes from here.
#pragma once

#include <string>
#include <string_view>

#include "core/number_marks.h"

namespace mevrano::web {

// The window's texts and the 39 categories in the grid's order, each with
// its code, caption, title, kind and unit names in list order.
std::string CatalogueJson();

// {"result":TEXT} as the output box shows it (empty for an empty input), or
// {"error":TEXT} as the error box shows it. Never throws.
std::string ConvertJson(int code, int from, int to, std::string_view input, NumberMarks marks) noexcept;

// The value in every unit of the category, as the output box would show
// each: {"rows":[{"result":TEXT} or {"error":TEXT}, ...]} in list order (a
// row fails alone when its unit overflows), or {"error":TEXT} when the value
// is no number. An empty input gives empty results. Never throws.
std::string UnitsJson(int code, int from, std::string_view input, NumberMarks marks) noexcept;

// How a result of `from` in `to` is made: {"how":TEXT} with one of each unit
// in the other ("1 평 = 3.305785 m² · 1 m² = 0.3025 평"), or for temperatures
// the formulas both ways. Never throws.
std::string HowJson(int code, int from, int to, NumberMarks marks) noexcept;

// {"answers":[...]} for a phrase, best first, each with the category code,
// the unit indices, the value as the input box takes it, the answer line
// and the category caption; {"answers":[],"error":TEXT} for a text that is
// no phrase, and {"answers":[]} for an empty one. Never throws.
std::string PhraseJson(std::string_view text, NumberMarks marks) noexcept;

// The browser's decimal and grouping marks (UTF-8) as the core takes a
// locale's: a mark of more than one byte keeps its default.
NumberMarks MarksFrom(const char* decimal, const char* grouping);

// The text as a JSON string, quotes included; bytes of 0x80 and above pass
// through unchanged.
std::string JsonString(std::string_view text);

}  // namespace mevrano::web
