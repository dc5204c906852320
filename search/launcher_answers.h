// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a desktop launcher shows for a typed text: one entry per reading of
// the phrase, best first. Plain C++ over the core; the D-Bus side only
// copies these strings into the hosts' formats.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_marks.h"
#include "core/phrase/phrase.h"

namespace mevrano {

// One conversion as a launcher result.
struct LauncherAnswer {
    std::string id;  // names the conversion itself; see AnswerKey
    std::string title;  // "9.917355 m²", or the error text
    std::string description;  // "3 평 = 9.917355 m² · 면적"
    std::string result;  // the number alone, for the clipboard; empty on error
};

// What an answer's id holds: enough to open the window on it again, also
// after the service has restarted and remembers nothing.
struct AnswerKey {
    int category;  // category code
    int from;  // unit indices
    int to;
    std::string value;  // as the window's input box takes it
};

// Launchers send whatever is typed into them; only this much is read.
inline constexpr std::size_t kQueryLimit = kPhraseLimit;

// Answers for a typed text; none for a text that is not a phrase, that is
// longer than kQueryLimit or that holds no number, in digits or words.
// Never throws.
std::vector<LauncherAnswer> AnswerQuery(std::string_view text, NumberMarks marks) noexcept;

// The launcher entry for one reading.
LauncherAnswer PresentAnswer(const PhraseAnswer& answer, NumberMarks marks);

// "CODE:FROM:TO:VALUE", and back; nothing for an id that names no unit of
// the catalogue or carries no value. An entry for a unit the lists lack
// adds "#FROM NAME#TO NAME" ("3:1:1:500#ml#컵(한국 200 ml)"), which reading
// the id passes over: it opens the window on the listed units.
std::string AnswerId(const AnswerKey& key);
std::optional<AnswerKey> ReadAnswerId(std::string_view id);

// The words of the phrase that opens the window on the conversion:
// "VALUE FROM to TO", units by their catalogue names. Where two categories
// share both names, the window's --category option says which is meant.
std::vector<std::string> WindowPhrase(const AnswerKey& key);

// The entry for an id, worked out again from what it names. Never throws.
std::optional<LauncherAnswer> AnswerForId(std::string_view id, NumberMarks marks) noexcept;

}  // namespace mevrano
