// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/launcher_answers.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"

namespace mevrano {
namespace {

// An answer in one unit, as the reader gives it.
PhraseAnswer OneUnitAnswer(const Category& category, int from, int to, std::string value,
                           std::string result, std::string error = {}) {
    PhraseAnswer answer{};
    answer.category = &category;
    answer.from = from;
    answer.to = to;
    answer.value = std::move(value);
    answer.result = std::move(result);
    answer.error = std::move(error);
    return answer;
}

TEST(LauncherAnswers, PresentsResultUnitValueAndCategory) {
    const Category& length = CategoryByCode(1);
    const LauncherAnswer entry = PresentAnswer(OneUnitAnswer(length, 6, 3, "1", "2.54"), {});
    EXPECT_EQ(entry.id, "1:6:3:1");
    EXPECT_EQ(entry.title, "2.54 cm");
    EXPECT_EQ(entry.description, "1 inch = 2.54 cm · 길이");
    EXPECT_EQ(entry.result, "2.54");
}

TEST(LauncherAnswers, IdsCarryTheValueAsTheInputBoxTakesIt) {
    const Category& area = CategoryByCode(2);
    const LauncherAnswer entry = PresentAnswer(OneUnitAnswer(area, 20, 6, "1,000", "3305.785"), {});
    EXPECT_EQ(entry.id, "2:20:6:1000");
    EXPECT_EQ(entry.description, "1,000 평 = 3305.785 m² · 면적");
}

TEST(LauncherAnswers, FailedValueShowsTheErrorAndCopiesNothing) {
    const Category& area = CategoryByCode(2);
    const LauncherAnswer entry =
        PresentAnswer(OneUnitAnswer(area, 20, 6, "1E4930", "", "Floating point overflow."), {});
    EXPECT_EQ(entry.title, "Floating point overflow.");
    EXPECT_EQ(entry.description, "1E4930 평 → m² · 면적");
    EXPECT_EQ(entry.result, "");
}

// Its id names one target, so the entry shows the result in that one.
TEST(LauncherAnswers, AResultInTwoUnitsShowsTheFirst) {
    const std::vector<LauncherAnswer> entries = AnswerQuery("1.78 m to ft in", {});
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().result, "5.839895");
    EXPECT_EQ(entries.front().title, "5.839895 feet");
}

TEST(LauncherAnswers, IdsNameTheConversion) {
    struct Case {
        std::string id;
        bool valid;
    };
    // Codes and indices must be plain numbers within range, without leading zeros or spaces. The
    // value is checked for length and for not looking like an option: a minus sign must be
    // followed by a digit, point or comma.
    const std::vector<Case> cases = {
        {"1:6:3:1", true},
        {"15:1:0:350", true},
        {"2:20:6:1,000.5", true},
        {"1:6:3:a:b", true},  // the value is the rest, whatever it holds
        {"0:0:0:1", false},   // no category 0
        {"40:0:0:1", false},
        {"1:27:3:1", false},  // length has 27 units, 0 to 26
        {"1:-1:3:1", false},
        {"1:6:3:", false},  // no value
        {"1:6:3", false},
        {"1:6", false},
        {"", false},
        {"x:6:3:1", false},
        {" 1:6:3:1", false},
        {"0001:6:3:1", false},
        {"1:6:3:" + std::string(300, '1'), false},
        {"15:1:0:-40", true},
        {"1:6:3:-.5", true},
        {"1:6:3:-,5", true},  // under a decimal comma
        {"1:6:3:--version", false},  // the window's options, not values
        {"1:6:3:-q", false},
        {"1:6:3:-", false},
    };
    for (const Case& c : cases) {
        const std::optional<AnswerKey> key = ReadAnswerId(c.id);
        EXPECT_EQ(key.has_value(), c.valid) << c.id;
        if (key) {
            // An accepted id must be rebuilt letter for letter, so one conversion and value cannot
            // go by two spellings.
            EXPECT_EQ(AnswerId(*key), c.id) << c.id;
        }
    }
}

// A unit the lists lack shows as the window's line names it; its id opens
// the window on the listed unit with the value in it.
TEST(LauncherAnswers, AnAddedUnitShowsItsVariant) {
    const std::vector<LauncherAnswer> cup = AnswerQuery("1 cup to ml", {});
    ASSERT_EQ(cup.size(), 4u);
    EXPECT_EQ(cup[0].title, "236.5882 ml");
    EXPECT_EQ(cup[0].description, "1 cup(US) = 236.5882 ml · 체적");
    const std::optional<AnswerKey> key = ReadAnswerId(cup[0].id);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->value, "236.5882365");
    EXPECT_EQ(WindowPhrase(*key), (std::vector<std::string>{"236.5882365", "ml", "to", "ml"}));
    // Four readings in ml: four entries, told apart by their ids.
    const std::vector<LauncherAnswer> cups = AnswerQuery("500 ml는 몇 컵", {});
    ASSERT_EQ(cups.size(), 4u);
    EXPECT_EQ(cups[0].description, "500 ml = 2.5 컵(한국 200 ml) · 체적");
    for (std::size_t i = 0; i < cups.size(); ++i)
        for (std::size_t j = i + 1; j < cups.size(); ++j) EXPECT_NE(cups[i].id, cups[j].id);
    // Asked again after a restart, an id gives the listed units' answer.
    const std::optional<LauncherAnswer> again = AnswerForId(cups[0].id, {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->description, "500 ml = 500 ml · 체적");
}

// Three outcomes: a worked answer, an answer that carries an error in its title because "abc" is
// no number, and no answer at all because category 99 does not exist.
TEST(LauncherAnswers, AnswerForIdWorksTheConversionOutAgain) {
    const std::optional<LauncherAnswer> entry = AnswerForId("1:6:3:1", {});
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->title, "2.54 cm");
    const std::optional<LauncherAnswer> failed = AnswerForId("1:6:3:abc", {});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->result, "");
    EXPECT_FALSE(failed->title.empty());
    EXPECT_FALSE(AnswerForId("99:6:3:1", {}));
}

// An id a caller made up may hold any text: the shell shows what would hide
// or reorder it as escapes, as the window's box does.
TEST(LauncherAnswers, AnswerForIdShowsHiddenCharactersEscaped) {
    const std::pair<const char*, const char*> cases[] = {
        {"1:6:3:5\u202emc", "'5\\u{202E}mc' is not a valid floating point value."},
        {"1:6:3:1\u200b2", "'1\\u{200B}2' is not a valid floating point value."},
        {"1:6:3:\x1b[2J", "'\\x1b[2J' is not a valid floating point value."},
    };
    for (const auto& [id, title] : cases) {
        const std::optional<LauncherAnswer> failed = AnswerForId(id, {});
        ASSERT_TRUE(failed) << id;
        EXPECT_EQ(failed->title, title);
        EXPECT_EQ(failed->description.find('\x1b'), std::string::npos);
        EXPECT_EQ(failed->description.find("\u202e"), std::string::npos);
    }
}

TEST(LauncherAnswers, NoAnswersForWhatIsNotAPhrase) {
    // Trailing spaces count towards kQueryLimit, so a good phrase padded past it gets no answer.
    // The text with a zero byte needs its length of 6 given, or the string would end after the
    // "1".
    const std::vector<std::string> texts = {
        "",
        "firefox",
        "inch to cm",  // no number
        "1 + 2",
        "~/.bashrc 1",
        std::string(kQueryLimit + 1, '1'),
        "1 inch to cm " + std::string(kQueryLimit, ' '),
        std::string("1\0inch", 6),
        "\xff\xfe 1 inch",
    };
    for (const std::string& text : texts)
        EXPECT_TRUE(AnswerQuery(text, {}).empty()) << text.substr(0, 40);
}

TEST(LauncherAnswers, AnswersAreTheReadersReadingsInItsOrder) {
    for (const std::string text : {"1 inch to cm", "350F to C", "3평", "5분 초", "1,000 평 m2"}) {
        const std::vector<PhraseAnswer> readings = TryAnswerPhrase(text, {});
        const std::vector<LauncherAnswer> entries = AnswerQuery(text, {});
        // These two are ASSERTs because the loop below indexes both lists by the same i.
        ASSERT_FALSE(readings.empty()) << text;
        ASSERT_EQ(entries.size(), readings.size()) << text;
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].id, PresentAnswer(readings[i], {}).id) << text << " #" << i;
    }
}

// The window reads the phrase it is given and opens its reading in the
// category it is named (--category): that must be the conversion the
// launcher showed, also where two categories list units of the same names
// (비열 and 엔트로피, 동점성계수 and 확산계수, 분 and 초 in 시간 and 각).
TEST(LauncherAnswers, WindowPhraseReadsAsTheConversion) {
    for (const Category& category : Categories()) {
        // HighestIndex is itself a valid index, hence <=. Pairs with the same unit on both sides
        // are included.
        for (int from = 0; from <= category.HighestIndex(); ++from) {
            for (int to = 0; to <= category.HighestIndex(); ++to) {
                std::string phrase;
                // The words are joined with spaces, as the reader takes one text.
                for (const std::string& word : WindowPhrase({category.code, from, to, "2.5"}))
                    phrase += word + ' ';
                const std::vector<PhraseAnswer> readings = TryAnswerPhrase(phrase, {});
                // Has to stop the test here, since AnswerInCategory is given the list next and
                // needs a reading to choose.
                ASSERT_FALSE(readings.empty()) << phrase;
                const PhraseAnswer& opened = AnswerInCategory(readings, category.code);
                // Categories are compared by address, so the reader must point at the very objects
                // that Categories() lists and not at copies.
                EXPECT_TRUE(opened.category == &category && opened.from == from && opened.to == to)
                    << phrase << " opens " << opened.category->caption << " " << opened.from << " -> "
                    << opened.to;
                EXPECT_EQ(opened.value, "2.5") << phrase;
            }
        }
    }
}

}  // namespace
}  // namespace mevrano
