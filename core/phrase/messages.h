// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a phrase was not read, said in the interface's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/number_marks.h"
#include "core/phrase/phrase.h"
#include "core/phrase/reading.h"

namespace mevrano::phrasing {

// The pattern with its "{1}", "{2}"… replaced by the words, and each Korean
// particle "{은/는}" by the form the word before it takes.
std::string FilledMessage(std::string_view pattern, std::initializer_list<std::string_view> words);

// The message for a reading that failed.
std::string FailureMessage(const Reading& reading, NumberMarks marks, MessageLanguage language);

}  // namespace mevrano::phrasing
