// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/converter_cli.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/fd_streams.h"
#include "cli/terminal_text.h"
#include "cli/unit_pair_cache.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase.h"
#include "core/program_version.h"

namespace mevrano::cli {
namespace {

constexpr std::string_view kProgram = "mevrano-convert";

constexpr std::string_view kHelp =
    "Usage: mevrano-convert CATEGORY FROM TO [VALUE...]\n"
    "       mevrano-convert PHRASE...\n"
    "       mevrano-convert --query [PHRASE...]\n"
    "       mevrano-convert --batch\n"
    "       mevrano-convert --list [CATEGORY]\n"
    "       mevrano-convert --help | --version\n"
    "\n"
    "Converts each VALUE from unit FROM to unit TO of CATEGORY and prints one line\n"
    "per value, as the window's output box shows it. Without VALUE, reads one value\n"
    "per line from standard input. CATEGORY is a code 1 to 39 or a caption (길이);\n"
    "FROM and TO are a unit name exactly as listed or a 0-based unit index.\n"
    "\n"
    "-q, --query PHRASE...\n"
    "          answers a typed phrase: a number, a unit and optionally a unit to\n"
    "          convert to (\"3평 m²\", \"350F to C\", \"10 인치를 센티미터로\"), one line\n"
    "          per answer, best first: VALUE FROM = RESULT TO<TAB>CATEGORY.\n"
    "          Without PHRASE, reads one phrase a line from standard input and\n"
    "          ends each phrase's answers with an empty line.\n"
    "PHRASE... without --query is read as a phrase when the words are not a call\n"
    "          of the first form: the first word is no category, or the first\n"
    "          three do not name a category and two of its units.\n"
    "--batch   reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE from standard input;\n"
    "          VALUE is everything after the third tab.\n"
    "--list    lists the categories (code, caption, unit count), or with CATEGORY\n"
    "          its units (index, name), tab-separated.\n"
    "\n"
    "An empty value gives an empty line; a value that does not convert gives\n"
    "\"error: \" and the error's message. The decimal mark is the locale's.\n"
    "Exit status: 0 all converted, 1 some value failed, 2 bad arguments or lines\n"
    "or a phrase not understood, 3 reading the input or writing the output failed\n"
    "(the run stops there).\n";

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

// Values a user types at the terminal or a script pipes in: one per line.
bool ConvertLines(const UnitPair& units, std::istream& in, std::ostream& out, NumberMarks marks) {
    bool anyFailed = false;
    std::string line;
    while (std::getline(in, line)) {
        bool failed = false;
        out << ConvertLine(units, WithoutLineEnd(line), failed, marks) << '\n';
        CheckWritten(out);
        anyFailed |= failed;
    }
    CheckRead(in);
    return anyFailed;
}

int ConvertArguments(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                     NumberMarks marks) {
    const UnitPair units = ResolveUnitPair(arguments[0], arguments[1], arguments[2]);
    const auto values = arguments.subspan(3);
    if (values.empty()) return ConvertLines(units, in, out, marks) ? kExitValueFailed : kExitOk;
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
    std::string line;
    std::string answer;  // keeps its room from line to line
    for (long long number = 1; std::getline(in, line); ++number) {
        try {
            const BatchLine fields = SplitBatchLine(WithoutLineEnd(line));
            const UnitPair& units = pairs.Resolve(fields);
            bool failed = false;
            answer = ConvertLine(units, fields.value, failed, marks);
            answer += '\n';
            out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
            if (failed && exitCode == kExitOk) exitCode = kExitValueFailed;
        } catch (const UsageError& e) {
            out << "error: " << e.Message() << '\n';
            err << kProgram << ": line " << number << ": " << e.Diagnostic() << '\n';
            exitCode = kExitUsage;
        }
        CheckWritten(out);
    }
    CheckRead(in);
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

int AnswerQuery(std::string_view phrase, std::ostream& out, NumberMarks marks) {
    return WriteAnswers(AnswerPhrase(phrase, marks), out) ? kExitValueFailed : kExitOk;
}

// One phrase a line; each phrase's answers, or its error, then an empty
// line, so that a front end knows where the answers end.
int AnswerQueryLines(std::istream& in, std::ostream& out, std::ostream& err, NumberMarks marks) {
    int exitCode = kExitOk;
    std::string line;
    for (long long number = 1; std::getline(in, line); ++number) {
        const std::string_view phrase = WithoutLineEnd(line);
        try {
            if (!phrase.empty() && AnswerQuery(phrase, out, marks) != kExitOk && exitCode == kExitOk)
                exitCode = kExitValueFailed;
        } catch (const PhraseError& e) {
            out << "error: " << e.Message() << '\n';
            err << kProgram << ": line " << number << ": " << EscapedForTerminal(e.Message()) << '\n';
            exitCode = kExitUsage;
        }
        out << '\n';
        CheckWritten(out);
    }
    CheckRead(in);
    return exitCode;
}

std::string Joined(std::span<const std::string_view> words) {
    std::string joined;
    for (const std::string_view word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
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
    if (arguments.size() < 3) return UsageError("expected CATEGORY FROM TO [VALUE...] (see --help)");
    try {
        ResolveUnitPair(arguments[0], arguments[1], arguments[2]);
    } catch (const UsageError& e) {
        return e;
    }
    throw std::logic_error("the words name a unit pair");
}

bool StartsWithDigit(std::string_view word) { return !word.empty() && word[0] >= '0' && word[0] <= '9'; }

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
        const bool phraseFirst = StartsWithDigit(arguments[0]) && !NamesACategory(arguments[0]);
        if (phraseFirst) {
            err << kProgram << ": " << phraseLine << '\n';
            if (arguments.size() >= 3) err << kProgram << ": read as a call: " << callLine << '\n';
        } else {
            err << kProgram << ": " << callLine << '\n';
            if (StartsWithDigit(arguments[0])) err << kProgram << ": read as a phrase: " << phraseLine << '\n';
        }
        return kExitUsage;
    }
}

void ListCategories(std::ostream& out) {
    for (const Category& category : Categories())
        out << category.code << '\t' << category.caption << '\t' << category.units.size() << '\n';
}

void ListUnits(const Category& category, std::ostream& out) {
    for (std::size_t i = 0; i < category.units.size(); ++i)
        out << i << '\t' << category.units[i].name << '\n';
}

int RunOption(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
              std::ostream& err, NumberMarks marks) {
    const std::string_view option = arguments[0];
    const std::size_t extra = arguments.size() - 1;
    if (option == "--help" || option == "-h") {
        out << kHelp;
        return kExitOk;
    }
    if (option == "--version") {
        out << kProgram << ' ' << kProgramVersion << '\n' << kVersionNotice;
        return kExitOk;
    }
    if (option == "--list" && extra == 0) {
        ListCategories(out);
        return kExitOk;
    }
    if (option == "--list" && extra == 1) {
        ListUnits(ResolveCategory(arguments[1]), out);
        return kExitOk;
    }
    if (option == "--list") throw UsageError("--list takes at most one CATEGORY");
    if (option == "--batch" && extra == 0) return ConvertBatch(in, out, err, marks);
    if (option == "--batch") throw UsageError("--batch takes no arguments; it reads standard input");
    if ((option == "--query" || option == "-q") && extra == 0) return AnswerQueryLines(in, out, err, marks);
    if (option == "--query" || option == "-q") return AnswerQuery(Joined(arguments.subspan(1)), out, marks);
    throw UsageError("unknown option ", option, "");
}

}  // namespace

UsageError::UsageError(const std::string& message)
    : std::runtime_error(message), message_(message), diagnostic_(message) {}

UsageError::UsageError(std::string_view before, std::string_view quoted, std::string_view after)
    : UsageError(std::string(before) + "'" + std::string(quoted) + "'" + std::string(after)) {
    diagnostic_ = std::string(before) + QuotedForTerminal(quoted) + std::string(after);
}

const Category& ResolveCategory(std::string_view argument) {
    if (const auto code = FindCategoryCode(argument)) return CategoryByCode(*code);
    if (const auto code = ParseIndex(argument); code && *code >= 1 && *code <= kCategoryCount)
        return CategoryByCode(*code);
    throw UsageError("unknown category ", argument, " (a code 1 to 39 or a caption; see --list)");
}

int ResolveUnit(const Category& category, std::string_view argument) {
    if (const auto index = FindUnitIndex(category, argument)) return *index;
    if (const auto index = ParseIndex(argument); index && *index <= category.HighestIndex())
        return *index;
    throw UsageError("unknown unit ", argument,
                     " in category " + std::string(category.caption) + " (see --list " +
                         std::to_string(category.code) + ")");
}

UnitPair ResolveUnitPair(std::string_view category, std::string_view from, std::string_view to) {
    const Category& resolved = ResolveCategory(category);
    return {&resolved, ResolveUnit(resolved, from), ResolveUnit(resolved, to)};
}

// ConvertText's steps, with a text that is not a number answered without
// raising an error: a batch file may hold many of them.
std::string ConvertLine(const UnitPair& units, std::string_view value, bool& failed,
                        NumberMarks marks) {
    failed = false;
    if (value.empty()) return {};
    const std::optional<Extended> number = TryParseNumber(value, marks);
    if (!number) {
        failed = true;
        return "error: " + ConversionError(value).DisplayText();
    }
    try {
        return FormatResult(Convert(*units.category, units.from, units.to, *number), marks);
    } catch (const MevranoError& e) {
        failed = true;
        return "error: " + e.DisplayText();
    }
}

BatchLine SplitBatchLine(std::string_view line) {
    std::string_view fields[3];
    std::string_view rest = line;
    for (std::string_view& field : fields) {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string_view::npos)
            throw UsageError("malformed batch line ", line,
                             " (expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)");
        field = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
    }
    return {fields[0], fields[1], fields[2], rest};
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

int Run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
        std::ostream& err, NumberMarks marks) {
    int exitCode = kExitUsage;
    try {
        if (arguments.empty())
            throw UsageError("missing arguments (see --help)");
        if (arguments[0].starts_with("-"))
            exitCode = RunOption(arguments, in, out, err, marks);
        else if (!ReadsAsCall(arguments))
            exitCode = AnswerBareWords(arguments, out, err, marks);
        else if (arguments.size() < 3)
            throw UsageError("expected CATEGORY FROM TO [VALUE...] (see --help)");
        else
            exitCode = ConvertArguments(arguments, in, out, marks);
        out.flush();
        CheckWritten(out);
    } catch (const UsageError& e) {
        out.flush();
        err << kProgram << ": " << e.Diagnostic() << '\n';
        return kExitUsage;
    } catch (const PhraseError& e) {
        out.flush();
        err << kProgram << ": " << EscapedForTerminal(e.Message()) << '\n';
        return kExitUsage;
    } catch (const InputOutputError& e) {
        out.flush();  // the lines answered before a failed read
        err << kProgram << ": " << e.what() << '\n';
        return kExitInputOutput;
    }
    return exitCode;
}

int RunOnDescriptors(std::span<const std::string_view> arguments, int in, int out,
                     std::ostream& err, NumberMarks marks) {
    FdOutputBuffer outBuffer(out);
    std::ostream outStream(&outBuffer);
    FdInputBuffer inBuffer(in, outStream);
    std::istream inStream(&inBuffer);
    return Run(arguments, inStream, outStream, err, marks);
}

}  // namespace mevrano::cli
