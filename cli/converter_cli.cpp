// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/converter_cli.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/fd_streams.h"
#include "cli/help_text.h"
#include "cli/line_reader.h"
#include "cli/unit_listing.h"
#include "cli/unit_pair_cache.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/name_hints.h"
#include "core/number_text.h"
#include "core/out_of_memory.h"
#include "core/phrase/phrase.h"
#include "core/program_version.h"
#include "core/text/quoted.h"

namespace mevrano::cli {
namespace {

constexpr std::string_view kProgram = kProgramName;

#ifndef MEVRANO_DOC_DIR
#define MEVRANO_DOC_DIR "/usr/share/doc/mevrano"
#endif

const char* const kTooFewWords = "expected CATEGORY FROM TO [VALUE...]";

// Whole text as a non-negative decimal number, nothing else.
std::optional<int> ParseIndex(std::string_view text) {
    int index = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, index);
    if (text.empty() || error != std::errc() || stop != end || text.front() == '-') return std::nullopt;
    return index;
}

// A failed read or write: the run stops, since no later line can be answered.
class InputOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// After each output line, so that a closed pipe or a full disk stops the run
// at the next buffer's write instead of converting on.
void CheckWritten(const std::ostream& out) {
    if (!out) throw InputOutputError("write error: " + FailureReason(out));
}

void CheckRead(const std::istream& in) {
    if (ReadFailed(in)) throw InputOutputError("read error: " + FailureReason(in));
}

// A line that memory could not hold, or not answer: the run stops there,
// since the line cannot be answered, and says which line it was.
class LineOutOfMemory : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls answer(number, line) for each line of the input, counting from 1,
// the line without its line end; then checks that the input ended rather
// than failed.
template <class Answer>
void ForEachLine(std::istream& in, Answer&& answer) {
    LineReader lines(in);
    std::string_view line;
    long long number = 1;
    try {
        for (; lines.Next(line); ++number) answer(number, WithoutLineEnd(line));
    } catch (const std::bad_alloc&) {
        throw LineOutOfMemory("line " + std::to_string(number) + ": out of memory (the line is " +
                              std::to_string(lines.BytesRead()) + " bytes or longer)");
    }
    CheckRead(in);
}

// A line of nothing but blanks says nothing, as an empty one.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Values a user types at the terminal or a script pipes in: one per line.
bool ConvertLines(const UnitPair& units, std::istream& in, std::ostream& out, NumberMarks marks) {
    bool anyFailed = false;
    ForEachLine(in, [&](long long, std::string_view line) {
        bool failed = false;
        out << ConvertLine(units, line, failed, marks) << '\n';
        CheckWritten(out);
        anyFailed |= failed;
    });
    return anyFailed;
}

std::string Joined(std::span<const std::string_view> words) {
    std::string joined;
    for (const std::string_view word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

// Between apostrophes, so that the user may paste it whatever it holds.
std::string QuotedForShell(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A call of the first form without values waits for them; at a terminal
// that silence looks like a hang, and "1 mile km" was most likely meant as
// a phrase.
void WriteWaitingHint(std::span<const std::string_view> arguments, const UnitPair& units, std::ostream& err) {
    const Category& category = *units.category;
    err << kProgram << ": reading values to convert from " << category.units[static_cast<std::size_t>(units.from)].name
        << " to " << category.units[static_cast<std::size_t>(units.to)].name << " (" << category.caption
        << "), one a line, until Ctrl-D\n";
    if (!arguments[0].empty() && arguments[0].find_first_not_of("0123456789") == std::string_view::npos)
        err << kProgram << ": to read the words as a phrase instead: " << kProgram << " -q "
            << EscapedForTerminal(QuotedForShell(Joined(arguments))) << '\n';
    err.flush();
}

int ConvertArguments(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                     std::ostream& err, NumberMarks marks, bool inputIsTerminal) {
    const UnitPair units = ResolveUnitPair(arguments[0], arguments[1], arguments[2]);
    const auto values = arguments.subspan(3);
    if (values.empty()) {
        if (inputIsTerminal) WriteWaitingHint(arguments, units, err);
        return ConvertLines(units, in, out, marks) ? kExitValueFailed : kExitOk;
    }
    bool anyFailed = false;
    for (const std::string_view value : values) {
        bool failed = false;
        out << ConvertLine(units, value, failed, marks) << '\n';
        CheckWritten(out);
        anyFailed |= failed;
    }
    return anyFailed ? kExitValueFailed : kExitOk;
}

// A bad line still gets its output line, so that output stays aligned with
// input; the exit code tells the script after all lines are done.
int ConvertBatch(std::istream& in, std::ostream& out, std::ostream& err, NumberMarks marks) {
    int exitCode = kExitOk;
    UnitPairCache pairs;
    std::string answer;  // keeps its room from line to line
    ForEachLine(in, [&](long long number, std::string_view text) {
        if (IsBlank(text)) {
            out << '\n';
            CheckWritten(out);
            return;
        }
        try {
            const BatchLine fields = SplitBatchLine(text);
            const UnitPair& units = pairs.Resolve(fields);
            bool failed = false;
            answer = ConvertLine(units, fields.value, failed, marks);
            answer += '\n';
            out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
            if (failed && exitCode == kExitOk) exitCode = kExitValueFailed;
        } catch (const UsageError& e) {
            out << "error: ";
            e.WriteWhole(out, text);
            out << '\n';
            err << kProgram << ": line " << number << ": " << e.Diagnostic() << '\n';
            exitCode = kExitUsage;
        }
        CheckWritten(out);
    });
    return exitCode;
}

// One line per answer; whether some value failed.
bool WriteAnswers(const std::vector<PhraseAnswer>& answers, std::ostream& out) {
    bool anyFailed = false;
    for (const PhraseAnswer& answer : answers) {
        out << PhraseAnswerLine(answer) << '\n';
        CheckWritten(out);
        anyFailed |= !answer.error.empty();
    }
    return anyFailed;
}

// The phrase reader's messages are Korean under a Korean locale, as the
// window's are, and English elsewhere: the first of LC_ALL, LC_MESSAGES
// and LANG that is set decides, as it does for the C library.
MessageLanguage LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("ko") ? MessageLanguage::Korean : MessageLanguage::English;
    }
    return MessageLanguage::English;
}

int AnswerQuery(std::string_view phrase, std::ostream& out, NumberMarks marks) {
    return WriteAnswers(AnswerPhrase(phrase, marks, LocaleLanguage()), out) ? kExitValueFailed : kExitOk;
}

// One phrase a line; each phrase's answers, or its error, then an empty
// line, so that a front end knows where the answers end.
int AnswerQueryLines(std::istream& in, std::ostream& out, std::ostream& err, NumberMarks marks) {
    int exitCode = kExitOk;
    ForEachLine(in, [&](long long number, std::string_view phrase) {
        try {
            if (!IsBlank(phrase) && AnswerQuery(phrase, out, marks) != kExitOk && exitCode == kExitOk)
                exitCode = kExitValueFailed;
        } catch (const PhraseError& e) {
            const std::string message = EscapedForTerminal(e.Message());
            out << "error: " << message << '\n';
            err << kProgram << ": line " << number << ": " << message << '\n';
            exitCode = kExitUsage;
        }
        out << '\n';
        CheckWritten(out);
    });
    return exitCode;
}

bool NamesACategory(std::string_view word) {
    const auto code = ParseIndex(word);
    return FindCategoryCode(word) || (code && *code >= 1 && *code <= kCategoryCount);
}

// Words that start with a category are the first form of call, unless
// they are three or more and the first three name no unit pair: those
// calls fail today, and may be phrases ("5 inch cm").
bool ReadsAsCall(std::span<const std::string_view> arguments) {
    if (!NamesACategory(arguments[0])) return false;
    if (arguments.size() < 3) return true;
    try {
        ResolveUnitPair(arguments[0], arguments[1], arguments[2]);
        return true;
    } catch (const UsageError&) {
        return false;
    }
}

// Why the words are not a call of the first form.
UsageError CallError(std::span<const std::string_view> arguments) {
    if (arguments.size() < 3) return UsageError(kTooFewWords);
    try {
        ResolveUnitPair(arguments[0], arguments[1], arguments[2]);
    } catch (const UsageError& e) {
        return e;
    }
    throw std::logic_error("the words name a unit pair");
}

// A code, or a phrase's number ("-40" too).
bool StartsLikeANumber(std::string_view word) {
    return (!word.empty() && word[0] >= '0' && word[0] <= '9') || ReadsAsNegativeNumber(word);
}

// "99 inch cm 1": a call whose units and values read well, but for its category.
bool ReadsAsCallButForCategory(std::span<const std::string_view> arguments) {
    for (int code = 1; arguments.size() >= 4 && code <= kCategoryCount; ++code) {
        const Category& category = CategoryByCode(code);
        if (FindUnitIndex(category, arguments[1]) && FindUnitIndex(category, arguments[2])) return true;
    }
    return false;
}

// Words that are neither a call nor a phrase: the message of the reading
// they look more like first, and the other's where it may help.
int AnswerBareWords(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                    NumberMarks marks) {
    try {
        return AnswerQuery(Joined(arguments), out, marks);
    } catch (const PhraseError& phraseError) {
        const std::string phraseLine = EscapedForTerminal(phraseError.Message());
        const std::string callLine = CallError(arguments).Diagnostic();
        out.flush();
        const bool phraseFirst =
            StartsLikeANumber(arguments[0]) && !NamesACategory(arguments[0]) && !ReadsAsCallButForCategory(arguments);
        if (phraseFirst) {
            err << kProgram << ": " << phraseLine << '\n';
            if (arguments.size() >= 3) err << kProgram << ": read as a call: " << callLine << '\n';
        } else {
            err << kProgram << ": " << callLine << '\n';
            if (StartsLikeANumber(arguments[0])) err << kProgram << ": read as a phrase: " << phraseLine << '\n';
        }
        err << kTryHelp << '\n';
        return kExitUsage;
    }
}

int RunCommand(const CommandLine& command, std::istream& in, std::ostream& out, std::ostream& err, NumberMarks marks,
               bool inputIsTerminal) {
    const std::span<const std::string_view> operands = command.operands;
    switch (command.action) {
    case Action::Help: out << HelpText(MEVRANO_DOC_DIR); return kExitOk;
    case Action::Version: out << kProgram << ' ' << kProgramVersion << '\n' << kVersionNotice; return kExitOk;
    case Action::List:
        if (operands.size() > 1) throw UsageError("--list takes at most one CATEGORY");
        if (operands.empty())
            ListCategories(out);
        else if (operands[0] == kAddedUnitsListName)
            ListAddedUnits(out);
        else
            ListUnits(ResolveListedCategory(operands[0]), out);
        return kExitOk;
    case Action::Batch:
        if (!operands.empty()) throw UsageError("--batch takes no arguments; it reads standard input");
        return ConvertBatch(in, out, err, marks);
    case Action::Query:
        if (operands.empty()) return AnswerQueryLines(in, out, err, marks);
        return AnswerQuery(Joined(operands), out, marks);
    case Action::Words:
        if (operands.empty()) throw UsageError("missing arguments");
        if (!ReadsAsCall(operands)) return AnswerBareWords(operands, out, err, marks);
        if (operands.size() < 3) throw UsageError(kTooFewWords);
        return ConvertArguments(operands, in, out, err, marks, inputIsTerminal);
    }
    throw std::logic_error("unhandled action");
}

}  // namespace

UsageError::UsageError(const std::string& message)
    : std::runtime_error(EscapedForTerminal(message)), before_(message) {}

UsageError::UsageError(std::string_view before, std::string_view quoted, std::string_view after)
    : std::runtime_error(EscapedForTerminal(before) + QuotedForTerminal(quoted) + EscapedForTerminal(after)),
      before_(before),
      quoted_(quoted.size() <= kKeptBytes ? quoted : std::string_view()),
      after_(after),
      quoting_(true),
      quotedAddress_(reinterpret_cast<std::uintptr_t>(quoted.data())),
      quotedSize_(quoted.size()) {}

// The user's text whole: the copy kept, or the part of `source` it was
// taken from; empty when neither has it.
std::string_view UsageError::QuotedWithin(std::string_view source) const {
    if (quotedSize_ <= kKeptBytes) return quoted_;
    const auto sourceAddress = reinterpret_cast<std::uintptr_t>(source.data());
    if (quotedAddress_ < sourceAddress || quotedAddress_ - sourceAddress > source.size() ||
        source.size() - (quotedAddress_ - sourceAddress) < quotedSize_)
        return {};
    return source.substr(quotedAddress_ - sourceAddress, quotedSize_);
}

std::string UsageError::Message() const {
    if (!quoting_) return before_;
    if (quotedSize_ > kKeptBytes) return Diagnostic();
    return before_ + "'" + quoted_ + "'" + after_;
}

void UsageError::WriteWhole(std::ostream& out, std::string_view source) const {
    const std::string_view quoted = QuotedWithin(source);
    if (quoting_ && quoted.size() != quotedSize_) {
        out << Diagnostic();
        return;
    }
    const auto write = [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    };
    EscapeForTerminal(before_, write);
    if (!quoting_) return;
    out << '\'';
    EscapeForTerminal(quoted, write);
    out << '\'';
    EscapeForTerminal(after_, write);
}

const Category& ResolveCategory(std::string_view argument) {
    if (const auto code = FindCategoryCode(argument)) return CategoryByCode(*code);
    if (const auto code = ParseIndex(argument); code && *code >= 1 && *code <= kCategoryCount)
        return CategoryByCode(*code);
    throw UsageError("unknown category ", argument, " (a code 1 to 39 or a caption; see --list)");
}

int ResolveUnit(const Category& category, std::string_view argument) {
    if (const auto index = FindUnitIndex(category, argument)) return *index;
    if (const auto index = ParseIndex(argument); index && *index <= category.HighestIndex()) return *index;
    std::string after = " in category " + std::string(category.caption);
    if (const auto suggestion = SuggestUnitName(category, argument))
        after += "; did you mean \"" + std::string(*suggestion) + "\"?";
    throw UsageError("unknown unit ", argument, after + " (see --list " + std::to_string(category.code) + ")");
}

UnitPair ResolveUnitPair(std::string_view category, std::string_view from, std::string_view to) {
    const Category& resolved = ResolveCategory(category);
    return {&resolved, ResolveUnit(resolved, from), ResolveUnit(resolved, to)};
}

std::string ConvertLine(const UnitPair& units, std::string_view value, bool& failed, NumberMarks marks) {
    ShownConversion shown = ShowConversion(*units.category, units.from, units.to, value, marks);
    failed = shown.Failed();
    return failed ? "error: " + EscapedForTerminal(shown.error) : std::move(shown.result);
}

BatchLine SplitBatchLine(std::string_view line) {
    std::string_view fields[3];
    std::string_view rest = line;
    for (std::string_view& field : fields) {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string_view::npos)
            throw UsageError("malformed batch line ", line, " (expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)");
        field = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
    }
    return {fields[0], fields[1], fields[2], rest};
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

int Run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
        NumberMarks marks, bool inputIsTerminal) {
    int exitCode = kExitUsage;
    try {
        exitCode = RunCommand(ReadCommandLine(arguments), in, out, err, marks, inputIsTerminal);
        out.flush();
        CheckWritten(out);
    } catch (const UsageError& e) {
        out.flush();
        err << kProgram << ": " << e.Diagnostic() << '\n' << kTryHelp << '\n';
        return kExitUsage;
    } catch (const PhraseError& e) {
        out.flush();
        err << kProgram << ": " << EscapedForTerminal(e.Message()) << '\n' << kTryHelp << '\n';
        return kExitUsage;
    } catch (const InputOutputError& e) {
        out.flush();  // the lines answered before a failed read
        err << kProgram << ": " << e.what() << '\n';
        return kExitInputOutput;
    } catch (const LineOutOfMemory& e) {
        out.flush();  // the lines answered before it
        err << kProgram << ": " << e.what() << '\n';
        return kExitOutOfMemory;
    } catch (const std::bad_alloc&) {
        out.flush();
        return ReportOutOfMemory(kProgram);
    }
    return exitCode;
}

int RunOnDescriptors(std::span<const std::string_view> arguments, int in, int out, std::ostream& err,
                     NumberMarks marks) {
    FdOutputBuffer outBuffer(out);
    std::ostream outStream(&outBuffer);
    FdInputBuffer inBuffer(in, outStream);
    std::istream inStream(&inBuffer);
    return Run(arguments, inStream, outStream, err, marks, IsTerminal(in));
}

}  // namespace mevrano::cli
