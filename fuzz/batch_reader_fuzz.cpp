// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to `mevrano-convert --batch` on in-memory streams and
// checks that every input line gets exactly one output line, in order, and
// that each output line is a result, an empty line, or "error: " with one of
// the documented messages for what that line holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/converter_cli.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/text/quoted.h"

namespace {

using mevrano::cli::BatchLine;
using mevrano::cli::UnitPair;
using mevrano::cli::UsageError;

[[noreturn]] void Fail(const char* what, std::string_view line, std::string_view output) {
    std::fprintf(stderr, "invariant broken: %s\n  line:   \"%.*s\"\n  output: \"%.*s\"\n", what,
                 static_cast<int>(line.size()), line.data(), static_cast<int>(output.size()), output.data());
    std::abort();
}

// Lines as a line reader sees them: split at '\n', a last line without its
// '\n' still a line, nothing after a final '\n'.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// What the converter must answer for one line, from the core's own calls;
// a bad category, unit or line shape is checked by its message's opening,
// which quotes the offending text.
struct Expected {
    std::string text;
    bool prefixOnly = false;  // a usage message: its wording after the quote may vary
    int exitCode = mevrano::cli::kExitOk;
};

// The text whole, escaped as every message shows the user's words.
std::string Quote(std::string_view text) { return "'" + mevrano::EscapedForTerminal(text) + "'"; }

Expected ExpectedFor(std::string_view rawLine) {
    const std::string_view line = mevrano::cli::WithoutLineEnd(rawLine);
    // Nothing but blanks says nothing: an empty answer, the status untouched.
    if (line.find_first_not_of(" \t") == std::string_view::npos) return {""};
    BatchLine fields;
    try {
        fields = mevrano::cli::SplitBatchLine(line);
    } catch (const UsageError&) {
        return {"error: malformed batch line " + Quote(line), true, mevrano::cli::kExitUsage};
    }
    const mevrano::Category* category;
    try {
        category = &mevrano::cli::ResolveCategory(fields.category);
    } catch (const UsageError&) {
        return {"error: unknown category " + Quote(fields.category), true, mevrano::cli::kExitUsage};
    }
    UnitPair units{category, 0, 0};
    for (auto [field, index] : {std::pair{fields.from, &units.from}, std::pair{fields.to, &units.to}}) {
        try {
            *index = mevrano::cli::ResolveUnit(*category, field);
        } catch (const UsageError&) {
            return {"error: unknown unit " + Quote(field), true, mevrano::cli::kExitUsage};
        }
    }
    try {
        return {mevrano::ConvertText(*units.category, units.from, units.to, fields.value)};
    } catch (const mevrano::MevranoError& e) {
        return {"error: " + mevrano::EscapedForTerminal(e.DisplayText()), false, mevrano::cli::kExitValueFailed};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const std::string_view arguments[] = {"--batch"};
    const int exitCode = mevrano::cli::Run(arguments, in, out, err);

    const std::string output = out.str();
    if (!output.empty() && output.back() != '\n') Fail("output does not end with a line end", "", output);
    const std::vector<std::string_view> lines = Lines(input);
    const std::vector<std::string_view> answers = Lines(output);
    if (lines.size() != answers.size()) Fail("output line count differs from input line count", input, output);

    int worstExit = mevrano::cli::kExitOk;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected expected = ExpectedFor(lines[i]);
        const bool matches = expected.prefixOnly ? StartsWith(answers[i], expected.text) : answers[i] == expected.text;
        if (!matches) Fail("output line is not the documented answer", lines[i], answers[i]);
        if (expected.exitCode > worstExit) worstExit = expected.exitCode;
    }
    if (exitCode != worstExit) Fail("exit status does not tell the worst line", input, output);
    if (exitCode == mevrano::cli::kExitOk && !err.str().empty())
        Fail("diagnostics on standard error after a clean run", input, err.str());
    return 0;
}
