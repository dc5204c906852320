// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A statement that already holds a result: "1 foot is 0.3 m", "1인치는 약
// 2.5cm", "32°F = 0 °C". The person is checking a figure: the first value
// is converted into the unit of the second, and the claimed number is
// neither the source nor a part of it.
#pragma once

#include <optional>
#include <string_view>

#include "core/number_marks.h"

namespace mevrano::phrasing {

// The words after the first number, read as a statement.
struct Statement {
    std::string_view source;  // the source unit's words, with a particle it carries
    std::string_view leadIn;  // words of the target before the claimed number ("화씨 212도")
    std::string_view target;  // the words after the claimed number
};

// `rest` is the text after the first number. A statement where a particle
// ends the source's words or a claim word or sign ("is", "약", "=", "≈")
// follows them, then a number and words after it.
std::optional<Statement> ReadStatement(std::string_view rest, NumberMarks marks);

}  // namespace mevrano::phrasing
