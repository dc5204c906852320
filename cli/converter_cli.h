// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mevrano-convert: the converter's text in and out of a script. Reads
// arguments and lines, calls the core, writes one output line per value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/number_marks.h"
#include "core/out_of_memory.h"

namespace mevrano::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitValueFailed = 1,
    kExitUsage = 2,
    kExitInputOutput = 3,
    kExitOutOfMemory = mevrano::kExitOutOfMemory,
};

// A bad argument or batch line; the message names what was wrong.
// Diagnostic() (and what()) is the message for standard error, the user's
// text shortened and escaped. WriteWhole writes the message for standard
// output's error line, the text whole and escaped. A long text is not
// copied into the error, since a batch line may be as long as memory
// allows: WriteWhole reads it from `source`, the text it was taken from,
// which the caller still holds (the batch line); a long text that does not
// lie within `source` is shortened as Diagnostic() shortens it. Message()
// is the message as built, the text quoted as given, or shortened where
// long.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message);
    UsageError(std::string_view before, std::string_view quoted, std::string_view after);
    const char* Diagnostic() const { return what(); }
    std::string Message() const;
    void WriteWhole(std::ostream& out, std::string_view source) const;

    // The longest text an error keeps a copy of.
    static constexpr std::size_t kKeptBytes = 4096;

private:
    std::string_view QuotedWithin(std::string_view source) const;

    std::string before_;
    std::string quoted_;  // the user's text when short, between apostrophes when quoting_ is set
    std::string after_;
    bool quoting_ = false;
    // Where the user's text lay, only ever compared with `source`.
    std::uintptr_t quotedAddress_ = 0;
    std::size_t quotedSize_ = 0;
};

// What one conversion request names: a category and two of its units.
struct UnitPair {
    const Category* category;
    int from;
    int to;
};

// A caption exactly as shown ("길이") or a code 1 to 39. Throws UsageError.
const Category& ResolveCategory(std::string_view argument);

// A unit name exactly as listed or a 0-based index. Throws UsageError,
// suggesting the listed name a phrase would read the text as.
int ResolveUnit(const Category& category, std::string_view argument);

UnitPair ResolveUnitPair(std::string_view category, std::string_view from, std::string_view to);

// The line the output box would show for the value text, or "error: " and
// the error's display text escaped for a stream. Sets `failed` when the
// value did not convert.
std::string ConvertLine(const UnitPair& units, std::string_view value, bool& failed, NumberMarks marks = {});

// CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE, VALUE being everything after the third
// tab. Throws UsageError for a line with fewer than three tabs.
struct BatchLine {
    std::string_view category;
    std::string_view from;
    std::string_view to;
    std::string_view value;
};
BatchLine SplitBatchLine(std::string_view line);

// A line as read, less the carriage return of a CRLF line ending.
std::string_view WithoutLineEnd(std::string_view line);

// The whole program: arguments without the program name, and the marks
// values are read and written with. Returns the exit code. Stops at the
// first failed write. When the input is a terminal, a call that will wait
// for values there says so on `err` first.
int Run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
        NumberMarks marks = {}, bool inputIsTerminal = false);

// Run over input and output descriptors, with large reads and writes; the
// output is flushed whenever reading the input would wait.
int RunOnDescriptors(std::span<const std::string_view> arguments, int in, int out, std::ostream& err,
                     NumberMarks marks = {});

}  // namespace mevrano::cli
