// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers each phrase given a number of times, for counting the
// instructions one phrase costs on a machine too busy for steady timings:
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='*AnswerRepeatedly*' phrase_instructions 100 '1 킬로'
// (one command line) and divide the total by the count given first.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/phrase/phrase.h"
#include "core/unit_names.h"

namespace {

[[gnu::noinline]] std::size_t AnswerRepeatedly(std::string_view phrase, int times) {
    std::size_t answers = 0;
    for (int i = 0; i < times; ++i) answers += mevrano::TryAnswerPhrase(phrase).size();
    return answers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int times = std::atoi(argv[1]);
    mevrano::UnitNameIndex::Shared();
    std::size_t answers = 0;
    for (int i = 2; i < argc; ++i) {
        mevrano::TryAnswerPhrase(argv[i]);  // what is built once, built before counting
        answers += AnswerRepeatedly(argv[i], times);
    }
    std::printf("%zu answers\n", answers);
    return 0;
}
