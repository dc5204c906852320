// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A phrase read: its number as typed and the units its words name, or why
// it could not be read.
#pragma once

#include <string_view>

#include "core/number_marks.h"
#include "core/phrase/shapes.h"
#include "core/unit_names.h"

namespace mevrano::phrasing {

// Why a phrase was not read, best reason last.
enum class Failure {
    None,
    TooLong,
    Empty,
    NoNumber,
    MalformedNumber,
    ZeroDenominator,
    TooManyWords,
    NoUnit,
    UnknownSource,
    NothingAfterConnector,
    UnknownTarget,
    NeedsATarget,
    DifferentThings,
};

struct Reading {
    Failure failure = Failure::None;
    std::string_view phrase;  // trimmed
    std::string_view number;  // as typed
    std::string_view word;  // the word a failure is about; the source's for DifferentThings
    std::string_view otherWord;  // the target's, for DifferentThings
    std::string_view before;  // the words before the value
    UnitReadings from;
    UnitReadings to;
    bool hasTarget = false;
    UnitReading secondTo{};  // of a result in two units ("ft in")
    bool hasSecondTo = false;
};

// Reads the phrase; the reading's words point into the text and the room.
Reading Read(std::string_view text, NumberMarks marks, ShapeRoom& room);

}  // namespace mevrano::phrasing
