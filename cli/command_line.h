// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a command line asks mevrano-convert to do, read the way GNU tools
// read theirs: options first, "--option=value" for an option's value, "--"
// to end the options. A word that reads as a number ("-40") is a value.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace mevrano::cli {

enum class Action {
    Words,  // CATEGORY FROM TO [VALUE...], or a phrase as bare words
    Query,
    Batch,
    List,
    Help,
    Version,
};

struct CommandLine {
    Action action;
    std::vector<std::string_view> operands;  // the words the action works on
};

// Throws UsageError for an unknown option, a value given to an option that
// takes none, or no arguments at all. The operands' counts are the
// action's to judge.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// Whether the word is a negative number or starts like one ("-40", "-.5",
// "-40C"): a value or a phrase, never an option.
bool ReadsAsNegativeNumber(std::string_view word);

}  // namespace mevrano::cli
