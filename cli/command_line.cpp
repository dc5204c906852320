// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include "cli/converter_cli.h"

namespace mevrano::cli {
namespace {

// Whether "--option=value" is accepted. It does not limit the words that follow the option; those
// are left to the action to judge.
enum class Value { None, Optional };

struct Option {
    std::string_view longName;
    std::string_view shortName;  // empty: none
    Action action;
    Value value;
};

constexpr Option kOptions[] = {
    {"--query", "-q", Action::Query, Value::Optional}, {"--batch", "", Action::Batch, Value::None},
    {"--list", "", Action::List, Value::Optional},     {"--help", "-h", Action::Help, Value::None},
    {"--version", "", Action::Version, Value::None},
};

constexpr std::string_view kEndOfOptions = "--";

// Plain ASCII, independent of the locale, and well defined for the bytes of UTF-8 text too.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Names must match in full, so "--vers" is unknown. The pointer leads into the constant table and
// stays valid.
const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (name == option.longName || (!option.shortName.empty() && name == option.shortName)) return &option;
    return nullptr;
}

bool AsksForHelp(std::string_view word) { return word == "--help" || word == "-h"; }

}  // namespace

bool ReadsAsNegativeNumber(std::string_view word) {
    if (word.size() < 2 || word[0] != '-') return false;
    if (IsDigit(word[1])) return true;
    // "-.5", or "-,5" under a decimal comma.
    return word.size() >= 3 && (word[1] == '.' || word[1] == ',') && IsDigit(word[2]);
}

// The operands are views of the arguments' text, which must outlive the result.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) throw UsageError("missing arguments");
    const std::string_view first = arguments[0];
    const auto rest = arguments.subspan(1);
    if (first == kEndOfOptions) return {Action::Words, {rest.begin(), rest.end()}};
    // Only the first word can choose an action: in "1 inch --help" all three words are operands.
    if (!first.starts_with('-') || first == "-" || ReadsAsNegativeNumber(first))
        return {Action::Words, {arguments.begin(), arguments.end()}};

    // "--list=units" has its "=" at 6, giving the name "--list" and the value "units". A short
    // option is looked up whole, so "-q=x" is unknown.
    const std::size_t equals = first.starts_with("--") ? first.find('=') : std::string_view::npos;
    const std::string_view name = first.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) throw UsageError("unknown option ", name, "");
    if (equals != std::string_view::npos && option->value == Value::None)
        throw UsageError("option ", name, " takes no value");

    CommandLine command{option->action, {}};
    // "--query=" still adds an operand, an empty one, so it is answered as an empty phrase instead
    // of reading standard input.
    if (equals != std::string_view::npos) command.operands.push_back(first.substr(equals + 1));
    // "--help" among the options' words wins, as with GNU tools; after "--"
    // every word is an operand, so "-q -- --help" is a phrase.
    bool optionsEnded = false;
    for (const std::string_view word : rest) {
        // Only the first "--" is dropped; a second one is an operand.
        if (!optionsEnded && word == kEndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && AsksForHelp(word)) {
            return {Action::Help, {}};
        } else {
            // Other words with a dash land here as well, so "-q -40 C to F" keeps its "-40".
            command.operands.push_back(word);
        }
    }
    return command;
}

}  // namespace mevrano::cli
