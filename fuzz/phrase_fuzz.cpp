// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the phrase reader under both decimal marks and
// checks every answer against the window's own conversion of what was read:
// the category, the two units and the value as the input box takes it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion.h"
#include "core/errors.h"
#include "core/phrase.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s in \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// Readings of a name times the defaults of each: far below this.
constexpr std::size_t kMostAnswers = 64;

void CheckAnswer(const mevrano::PhraseAnswer& a, std::string_view text, mevrano::NumberMarks marks) {
    if (a.category == nullptr) Fail("answer without a category", text);
    if (a.from < 0 || a.from > a.category->HighestIndex() || a.to < 0 || a.to > a.category->HighestIndex())
        Fail("unit index outside the category", text);
    if (a.value.empty() || text.find(a.value) == std::string_view::npos)
        Fail("value is not the number as typed", text);
    if (a.result.empty() == a.error.empty()) Fail("neither or both of result and error", text);
    std::string result, error;
    try {
        result = mevrano::ConvertText(*a.category, a.from, a.to, mevrano::PhraseInputText(a, marks), marks);
    } catch (const mevrano::MevranoError& e) {
        error = e.DisplayText();
    }
    if (result != a.result || error != a.error) Fail("answer differs from the window's conversion", text);
}

void RunWithMarks(std::string_view text, mevrano::NumberMarks marks) {
    std::vector<mevrano::PhraseAnswer> answers;
    try {
        answers = mevrano::AnswerPhrase(text, marks);
    } catch (const mevrano::PhraseError& e) {
        if (e.Message().empty()) Fail("empty message", text);
        if (text.size() > mevrano::kPhraseLimit && e.Message() != "phrase longer than 256 bytes")
            Fail("a phrase over the limit was read", text);
        if (!mevrano::TryAnswerPhrase(text, marks).empty()) Fail("TryAnswerPhrase answered a refused phrase", text);
        return;
    } catch (...) {
        Fail("an exception other than PhraseError escaped", text);
    }
    if (text.size() > mevrano::kPhraseLimit) Fail("a phrase over the limit was read", text);
    if (answers.empty() || answers.size() > kMostAnswers) Fail("answer count", text);
    for (const mevrano::PhraseAnswer& a : answers) CheckAnswer(a, text, marks);
    const std::vector<mevrano::PhraseAnswer> again = mevrano::TryAnswerPhrase(text, marks);
    if (again.size() != answers.size()) Fail("TryAnswerPhrase disagrees", text);
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (mevrano::PhraseAnswerLine(again[i]) != mevrano::PhraseAnswerLine(answers[i]))
            Fail("TryAnswerPhrase disagrees", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunWithMarks(text, {.decimal = '.', .grouping = ','});
    RunWithMarks(text, {.decimal = ',', .grouping = '.'});
    return 0;
}
