// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows of phrase tables and their checks, shared by the phrase tests: an
// accepted phrase reads as its units and value, and every answer is the
// window's own conversion of that value; a refused one gives its message.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/errors.h"
#include "core/phrase/phrase.h"

namespace mevrano {

inline constexpr NumberMarks kCommaMarks{.decimal = ',', .grouping = '.'};

inline std::string UnitName(const PhraseAnswer& answer, int index) {
    return std::string(answer.category->units[index].name);
}

// The answer is what the window shows for its category, its two units and
// its value typed into the input box: the 4-argument conversion.
inline void ExpectWindowsConversion(const PhraseAnswer& answer, NumberMarks marks, const std::string& row) {
    const ShownConversion shown =
        ShowConversion(*answer.category, answer.from, answer.to, PhraseInputText(answer, marks), marks);
    EXPECT_EQ(answer.result, shown.result) << row;
    EXPECT_EQ(answer.error, shown.error) << row;
}

struct Accepted {
    const char* phrase;
    const char* caption;  // of the first answer
    const char* from;
    const char* to;
    const char* value;  // as read: typed, or written by the reader
    NumberMarks marks = {};
};

inline void ExpectAccepted(const Accepted& c) {
    const std::string row = c.phrase;
    std::vector<PhraseAnswer> answers;
    ASSERT_NO_THROW(answers = AnswerPhrase(c.phrase, c.marks)) << row;
    ASSERT_FALSE(answers.empty()) << row;
    const PhraseAnswer& first = answers.front();
    EXPECT_EQ(first.category->caption, c.caption) << row;
    EXPECT_EQ(UnitName(first, first.from), c.from) << row;
    EXPECT_EQ(UnitName(first, first.to), c.to) << row;
    for (const PhraseAnswer& answer : answers) {
        EXPECT_EQ(answer.value, c.value) << row;
        ExpectWindowsConversion(answer, c.marks, row);
    }
    EXPECT_EQ(TryAnswerPhrase(c.phrase, c.marks).size(), answers.size()) << row;
}

struct Refused {
    const char* phrase;
    const char* message;
    NumberMarks marks = {};
};

inline void ExpectRefused(const Refused& c) {
    try {
        AnswerPhrase(c.phrase, c.marks);
        ADD_FAILURE() << "answered: " << c.phrase;
    } catch (const PhraseError& e) {
        EXPECT_EQ(e.Message(), c.message) << c.phrase;
    }
    EXPECT_TRUE(TryAnswerPhrase(c.phrase, c.marks).empty()) << c.phrase;
}

}  // namespace mevrano
