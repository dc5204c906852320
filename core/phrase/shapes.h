// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phrases as people type them, brought to the one shape the reader splits:
// the number first, then the source unit's words, then the target's.
// "섭씨 영하 12도를 화씨로", "how many inches in a foot", "삼겹살 두 근은 몇
// kg", "2 3/8 in to mm" and "３．５ ｋｇ" all become a number and words.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/catalogue.h"
#include "core/number_marks.h"
#include "core/phrase/limits.h"
#include "core/phrase/number.h"
#include "core/text/fixed_text.h"

namespace mevrano::phrasing {

// Room for a phrase brought to shape, of a fixed size so that shaping
// allocates nothing; a reading's words point into it, so it lives as long
// as the reading.
struct ShapeRoom {
    FixedText<kShapedTextLimit> folded;
    FixedText<kShapedTextLimit> shaped;
    WrittenNumber number;
};

enum class ShapeFailure { None, NoNumber, ZeroDenominator, TooLong };

struct Shaped {
    ShapeFailure failure = ShapeFailure::None;
    std::string_view text;  // the number first, then the units' words
    std::string_view word;  // what a failure is about
    // Where the number ends when the text is the phrase as typed, already
    // scanned; 0 when the reader must scan it.
    std::size_t numberEnd = 0;
    // The source unit's quantity where the shaping decided it, else null: a
    // value in parts is written in a name that may mean more ("1시간 15분"
    // is 75 분, a time, though 분 is an angle too).
    const Category* quantity = nullptr;
    std::string_view before;  // the words before the value ("사과 한 근")
    // The unit's word written against the number ("100원", "5G"), as price
    // tags and names of things write it.
    bool unitAgainstNumber = false;
};

// Whether the text holds a number at all, in digits (ASCII or full-width),
// a fraction sign or a number word among its first words: a text without
// one is no phrase, and is turned away at once.
bool MayHoldANumber(std::string_view text);

// The phrase, trimmed, in the reader's shape.
Shaped ShapePhrase(std::string_view phrase, NumberMarks marks, ShapeRoom& room);

}  // namespace mevrano::phrasing
