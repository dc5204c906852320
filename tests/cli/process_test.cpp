// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mevrano-convert run as a process: arguments, standard input, output lines,
// messages and exit codes, as a script sees them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/program_version.h"

namespace {

using namespace mevrano::cli::testing;

// Starts the converter as a child process for each table row and compares its exit status and both
// output streams with what the row expects. RunConverter puts standard input, output and error in
// scratch files, starts the child, waits for it and returns an Outcome. Most tests are tables of
// Case handed to Check, which compares standard output whole or in part and looks for a fragment
// of the messages. Two tests bring their own row types because they compare standard error whole,
// and one counts lines directly. The locale is part of a row's input, since it decides the decimal
// mark and the language of phrase messages.
struct Outcome {
    // Overwritten by the result of WaitForExit; no row expects -1, so an Outcome that was never
    // filled in can't pass for a finished run.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the converter with the arguments, standard input from a file holding
// `input`, and the environment plus `environment`.
Outcome RunConverter(const std::vector<std::string>& arguments, const std::string& input,
                     const std::vector<std::string>& environment) {
    // Holds the three files of this run and stays in scope until both output files have been read
    // at the end of the function.
    ScratchDir scratch;
    const auto in = scratch.path() / "in", out = scratch.path() / "out", err = scratch.path() / "err";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file. With a named stream still open, the child could start on an input file whose bytes are
    // still in the buffer. Writing a std::string in binary mode also keeps the CR, tab and control
    // bytes of the rows as they are.
    std::ofstream(in, std::ios::binary) << input;
    const int inFd = open(in.c_str(), O_RDONLY | O_CLOEXEC);
    // Standard output and standard error go to separate files, so a test can tell which stream a
    // message went to, but not in what order lines on different streams were written.
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = StartConverter(arguments, environment, {inFd, outFd, errFd});
    // The parent has no use for its copies once the child is started. Closing them here keeps a
    // long table from piling up three open descriptors per row.
    for (const int fd : {inFd, outFd, errFd}) close(fd);

    Outcome outcome;
    // The wait has to come before the reads, or they could see a half-written file. Waiting first
    // can't deadlock on a large output, because the child writes to files and not to a pipe that
    // would fill up with nobody reading.
    outcome.exitCode = WaitForExit(pid);
    outcome.out = ReadFile(out);
    outcome.err = ReadFile(err);
    return outcome;
}

// LC_ALL takes precedence over LANG and the single LC_ variables, so the expected numbers and
// English messages don't depend on the locale of whoever runs the tests.
const std::vector<std::string> kPointLocale{"LC_ALL=C"};
// LOCPATH tells glibc where to look for compiled locales, so the German locale comes from the test
// directory and need not be installed on the system. The macro has to be a string literal, as it
// is joined to "LOCPATH=" by literal concatenation.
const std::vector<std::string> kCommaLocale{"LOCPATH=" MEVRANO_TEST_LOCALE_DIR, "LC_ALL=de_DE.UTF-8"};

// Rows fill this in by position, so the order of the members matters and a new one belongs at the
// end with a default. A row that needs its own environment must spell out the defaults before it,
// as in `1, "", false, kCommaLocale`.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;    // standard input
    std::string out;      // the whole standard output, or with outExcerpt a part of it
    // Has no meaningful default, so rows state it: 0 when everything converted, 1 when a value
    // failed, 2 when the call, a category, a unit, a line or a phrase was not understood. The
    // larger one wins when both happen in one run.
    int exitCode;
    std::string err = {};  // a part of standard error; empty: no message at all
    // Loosens the comparison of `out` alone. Combined with an empty `out` it would check nothing,
    // since an empty string is found in any output.
    bool outExcerpt = false;
    std::vector<std::string> environment = kPointLocale;
};

// Uses EXPECT throughout, so a mismatch in one field still lets the others be compared and the
// remaining rows run. The trace adds the row's name to each failure, which would otherwise point
// at the same few lines here for every table.
void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunConverter(c.arguments, c.input, c.environment);
    EXPECT_EQ(run.exitCode, c.exitCode);
    if (c.outExcerpt) {
        EXPECT_NE(run.out.find(c.out), std::string::npos) << "output:\n" << run.out;
    } else {
        EXPECT_EQ(run.out, c.out);
    }
    // A row that leaves `err` out therefore demands silence on standard error. That is how the
    // rows with failed values show that such an error is written to standard output, in the place
    // of the result, and nowhere else.
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << "messages:\n" << run.err;
    }
}

// Values after the two units give one output line each, in order, and a failure takes up its own
// line. With "abc" and "1" the first line is the error and the second is 2.54, and the exit status
// stays 1 although the last value worked.
TEST(ConverterProcess, ConvertsValuesGivenAsArguments) {
    // Categories and units can be named or numbered, and unit indices start at 0: 길이 6 3 is inch
    // to cm, so 100 gives 254, and 온도 0 1 is Celsius to Fahrenheit, so 100 gives 212. Results
    // carry seven significant digits, as in 1851.999.
    const Case cases[] = {
        {"code and unit names", {"1", "inch", "cm", "100"}, "", "254\n", 0},
        {"caption and unit indices", {"길이", "6", "3", "100"}, "", "254\n", 0},
        {"Korean unit name", {"길이", "해리", "meter", "1"}, "", "1851.999\n", 0},
        {"angular velocity", {"각속도", "Hz", "rpm", "1"}, "", "59.99998\n", 0},
        {"temperature", {"온도", "0", "1", "100"}, "", "212\n", 0},
        {"several values", {"1", "inch", "cm", "1", "2.5", "-4"}, "", "2.54\n6.35\n-10.16\n", 0},
        {"a negative value is not an option", {"1", "inch", "cm", "-1"}, "", "-2.54\n", 0},
        {"empty value gives an empty line", {"1", "inch", "cm", "", "1"}, "", "\n2.54\n", 0},
        {"failed value, later values still done", {"1", "inch", "cm", "abc", "1"}, "",
         "error: 'abc' is not a valid floating point value.\n2.54\n", 1},
        {"blanks are the parse's to judge", {"1", "inch", "cm", " 1 ", "1 000"}, "",
         "2.54\nerror: '1 000' is not a valid floating point value.\n", 1},
        {"overflow", {"1", "inch", "cm", "1e4932"}, "", "error: Floating point overflow.\n", 1},
        {"arguments ignore standard input", {"1", "inch", "cm", "1"}, "2\n", "2.54\n", 0},
    };
    for (const Case& c : cases) Check(c);
}

// With the category and both units but no value, the values come from standard input. Output line
// n answers input line n: an empty line yields an empty line, and a bad value yields its error
// without ending the run, so "2" after "abc" still gives 5.08.
TEST(ConverterProcess, ReadsOneValuePerLineWithoutValueArguments) {
    // A carriage return before the newline is dropped, but a leading tab stays part of the value
    // and makes it fail, unlike the blanks around " 1 " in the previous test. The error shows the
    // tab as a backslash and a t, hence the doubled backslash in the expected text.
    const Case cases[] = {
        {"values, an empty line, a bad one", {"1", "inch", "cm"}, "1\n\nabc\n2\n",
         "2.54\n\nerror: 'abc' is not a valid floating point value.\n5.08\n", 1},
        {"last line without a newline", {"1", "inch", "cm"}, "1\n2", "2.54\n5.08\n", 0},
        {"CRLF line endings", {"1", "inch", "cm"}, "1\r\n2\r\n", "2.54\n5.08\n", 0},
        {"no input, no output", {"1", "inch", "cm"}, "", "", 0},
        {"a tab is not skipped", {"1", "inch", "cm"}, "\t5\n",
         "error: '\\t5' is not a valid floating point value.\n", 1},
    };
    for (const Case& c : cases) Check(c);
}

// A caller pairs input and output by line number, so even a malformed line must produce exactly
// one output line. Lines with a bad shape, category or unit are reported twice, in place on
// standard output and with their line number on standard error, while a failed value appears on
// standard output only.
TEST(ConverterProcess, BatchGivesOneLinePerInputLine) {
    const Case cases[] = {
        {"codes, captions, names and indices", {"--batch"},
         "1\tinch\tcm\t100\n길이\t해리\tmeter\t1\n20\t2\t5\t1\n온도\t섭씨[C]\t화씨[F]\t-40\n",
         "254\n1851.999\n59.99998\n-40\n", 0},
        {"empty value", {"--batch"}, "1\tinch\tcm\t\n1\tinch\tcm\t1\n", "\n2.54\n", 0},
        {"value holding blanks and a tab", {"--batch"}, "1\tinch\tcm\t 2 \n1\tinch\tcm\t1\t2\n1\tinch\tcm\t1\n",
         "5.08\nerror: '1\\t2' is not a valid floating point value.\n2.54\n", 1},
        {"CRLF line endings", {"--batch"}, "1\tinch\tcm\t1\r\n1\tinch\tcm\t2\r\n", "2.54\n5.08\n", 0},
        {"malformed line keeps the others aligned", {"--batch"},
         "1\tinch\tcm\t1\n1\tinch cm 1\n1\tinch\tcm\t2\n",
         "2.54\nerror: malformed batch line '1\\tinch cm 1' (expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)\n5.08\n",
         2, "line 2: malformed batch line"},
        {"empty and blank lines give empty lines", {"--batch"}, "1\tinch\tcm\t1\n\n \t\r\n1\tinch\tcm\t2\n",
         "2.54\n\n\n5.08\n", 0},
        {"a blank line keeps the line count", {"--batch"}, " \n1\tinch cm\n", "\nerror: malformed batch line", 2,
         "line 2: malformed batch line", true},
        {"unknown category", {"--batch"}, "1\tinch\tcm\t1\n길\tinch\tcm\t1\n", "2.54\nerror: unknown category", 2,
         "line 2: unknown category '길'", true},
        {"unknown unit", {"--batch"}, "1\tinch\tinches\t1\n", "error: unknown unit", 2,
         "line 1: unknown unit 'inches' in category 길이", true},
        {"usage error outranks a failed value", {"--batch"}, "1\tinch\tcm\tx\n1\tinch\t99\t1\n",
         "error: 'x' is not a valid floating point value.\nerror: unknown unit '99'", 2, "line 2:", true},
        {"arguments after --batch", {"--batch", "1"}, "", "", 2, "--batch takes no arguments"},
    };
    for (const Case& c : cases) Check(c);
}

// These rows leave `out` empty without outExcerpt, so a rejected call must also write nothing to
// standard output, where a script would take it for a result.
TEST(ConverterProcess, RejectsBadArgumentsNamingThem) {
    // The numbers sit just past the valid ranges: codes run from 1 to 39, so 40 is the first
    // unknown one, and 길이 has 27 units with indices 0 to 26, so 27 is the first index that fails.
    // They have to move when a category or a length unit is added.
    const Case cases[] = {
        {"no arguments", {}, "", "", 2, "missing arguments"},
        {"too few arguments", {"1", "inch"}, "", "", 2, "expected CATEGORY FROM TO"},
        {"unknown option", {"--frobnicate"}, "", "", 2, "unknown option '--frobnicate'"},
        {"category code out of range", {"40", "0", "1", "1"}, "", "", 2, "unknown category '40'"},
        {"unknown caption", {"길", "0", "1", "1"}, "", "", 2, "unknown category '길'"},
        {"unknown unit name", {"1", "inch", "inches", "1"}, "", "", 2, "unknown unit 'inches' in category 길이"},
        {"unit index past the last", {"1", "27", "0", "1"}, "", "", 2, "unknown unit '27'"},
        {"unit name from another category", {"온도", "inch", "0", "1"}, "", "", 2, "unknown unit 'inch'"},
    };
    for (const Case& c : cases) Check(c);
}

// The category list has code, caption and number of units, and the list of one category has index,
// unit name and other names, separated by tabs. A unit without other names keeps its trailing tab,
// so the number of fields stays the same.
TEST(ConverterProcess, ListsAndHelps) {
    // Excerpts keep the rows short. The nm² row starts with a newline to anchor the index at the
    // start of a line; without it, an index such as 12 would match too. The version row is
    // compared whole, but built from the program's own constants, so a new version number needs no
    // edit here.
    const Case cases[] = {
        {"categories", {"--list"}, "", "1\t길이\t27\n2\t면적\t22\n", 0, "", true},
        {"the last category", {"--list"}, "", "39\t자기장\t3\n", 0, "", true},
        {"units of a category with their other names", {"--list", "온도"}, "",
         "0\t섭씨[C]\tC, °C, degC,", 0, "", true},
        {"units by code", {"--list", "1"}, "", "26\t해리\tnmi, NM, nautical mile,", 0, "", true},
        {"a unit without other names", {"--list", "면적"}, "", "\n2\tnm²\t\n", 0, "", true},
        {"units by English name", {"--list", "Heat-Flux"}, "", "0\tW/m²\t", 0, "", true},
        {"unknown category", {"--list", "0"}, "", "", 2, "unknown category '0'"},
        {"too many arguments", {"--list", "1", "2"}, "", "", 2, "--list takes at most one CATEGORY"},
        {"help", {"--help"}, "", "Usage: mevrano-convert CATEGORY FROM TO [VALUE...]", 0, "", true},
        {"help names batch", {"--help"}, "", "CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE", 0, "", true},
        {"help names every exit status", {"--help"}, "", "3 reading the input or writing the output failed",
         0, "", true},
        {"help points to the deliberate values", {"--help"}, "",
         "deliberate-values.md in\n/", 0, "", true},
        {"version", {"--version"}, "", std::string("mevrano-convert ") + mevrano::kProgramVersion + "\n" + mevrano::kVersionNotice, 0},
    };
    for (const Case& c : cases) Check(c);
}

// An answer line has the value as typed, the listed unit names, the result, and the category after
// a tab. A phrase with several readings gives a line for each, as 분 does for time and angle. A
// phrase that can't be read leaves standard output empty and gives status 2, whereas a value that
// fails in a readable phrase is answered on standard output with status 1.
TEST(ConverterProcess, AnswersPhrases) {
    // An environment given in a row replaces kPointLocale and is not added to it; the Korean row
    // relies on this, as LC_ALL=C would otherwise override its LANG. The two rows with a comma
    // belong together: under the comma locale "1,5" is one and a half, giving 150 cm, while under
    // the point locale the comma in "1,000" groups digits, giving 1 km.
    const Case cases[] = {
        {"--query", {"--query", "3평 m²"}, "", "3 평 = 9.917355 m²\t면적\n", 0},
        {"-q", {"-q", "350F = C"}, "", "350 화씨[F] = 176.6667 섭씨[C]\t온도\n", 0},
        {"the words after -q are one phrase", {"-q", "100", "lbs", "to", "kg"}, "",
         "100 파운드 = 45.35924 kg\t질량\n", 0},
        {"Korean with particles", {"-q", "10 인치를 센티미터로"}, "", "10 inch = 25.4 cm\t길이\n", 0},
        {"every reading, most common first", {"-q", "5 분 to 초"}, "",
         "5 분 = 300 초\t시간\n5 분 = 300 초\t각\n", 0},
        {"no target", {"-q", "350F"}, "", "350 화씨[F] = 176.6667 섭씨[C]\t온도\n350 화씨[F] = 449.6667 절대[K]\t온도\n",
         0, "", true},
        {"a value that fails", {"-q", "1e4932 km to nm"}, "",
         "1e4932 km in nm: error: Floating point overflow.\t길이\n", 1},
        {"a word that is no unit", {"-q", "5 floops to m"}, "", "", 2,
         "mevrano-convert: no unit named 'floops'; did you mean \"feet\"?\n"},
        {"units of different things", {"-q", "1 inch to kg"}, "", "", 2,
         "mevrano-convert: 'inch' (길이) and 'kg' (질량) measure different things\n"},
        // the phrase reader speaks the locale's language; LC_ALL comes before LANG
        {"a Korean locale's message", {"-q", "5 floops to m"}, "", "", 2,
         "mevrano-convert: 'floops'라는 단위는 없습니다; \"feet\"를 찾으셨나요?\n", false, {"LANG=ko_KR.UTF-8"}},
        {"LC_ALL over LANG", {"-q", "5 floops to m"}, "", "", 2,
         "mevrano-convert: no unit named 'floops'", false, {"LC_ALL=C", "LANG=ko_KR.UTF-8"}},
        {"control characters are escaped", {"-q", "5 \x1b[2J"}, "", "", 2, "no unit named '\\x1b[2J'"},
        {"the locale's marks", {"-q", "1,5 m to cm"}, "", "1,5 meter = 150 cm\t길이\n", 0, "", false,
         kCommaLocale},
        {"grouping where the mark is a point", {"-q", "1,000 m in km"}, "", "1,000 meter = 1 km\t길이\n", 0},
        {"help names the phrase forms", {"--help"}, "", "mevrano-convert --query [PHRASE...]", 0, "", true},
    };
    for (const Case& c : cases) Check(c);
}

// Words without an option can be a call or a phrase, and a call that works wins. In `3 cc ml` the
// 3 is taken as a category code and the value 2 is read from standard input. `5 inch cm` fails as
// a call, because category 5 is 시간 and has no inch, so it is answered as the phrase "5 inch" in
// cm.
TEST(ConverterProcess, ReadsBareWordsAsAPhraseOnlyWhereTheyAreNoCall) {
    // When both readings fail, both messages appear, the likelier reading first: 100 is no
    // category code, so the phrase leads, while 5 is one, so the call leads. Each expected text
    // spans both lines, so the partial comparison in Check still fixes their order.
    const Case cases[] = {
        {"first word no category", {"3평", "m²"}, "", "3 평 = 9.917355 m²\t면적\n", 0},
        {"a number past the codes", {"100", "lbs", "kg"}, "", "100 파운드 = 45.35924 kg\t질량\n", 0},
        {"a code whose category lacks the units", {"5", "inch", "cm"}, "", "5 inch = 12.7 cm\t길이\n", 0},
        {"a call that works keeps its meaning", {"3", "cc", "ml"}, "2\n", "2\n", 0},
        {"a code and one word stays a call", {"1", "inch"}, "", "", 2, "expected CATEGORY FROM TO"},
        {"neither: the phrase's message first", {"100", "floops", "kg"}, "", "", 2,
         "mevrano-convert: no unit named 'floops'; did you mean \"feet\"?\n"
         "mevrano-convert: read as a call: unknown category '100'"},
        {"neither: the call's message first", {"5", "inch", "cmm"}, "", "", 2,
         "mevrano-convert: unknown unit 'inch' in category 시간 (see --list 5)\n"
         "mevrano-convert: read as a phrase: no unit named 'cmm'"},
    };
    for (const Case& c : cases) Check(c);
}

// A phrase may have several answer lines, so an empty line closes the answer to each input line
// and lets a reader find where the next begins. A phrase not understood gets its error in the same
// place, and the lines after it are still answered.
TEST(ConverterProcess, QueryWithoutAPhraseAnswersOnePhraseALine) {
    // An empty or blank input line yields a single empty line, not an empty answer plus a closing
    // one: "\n1 inch in cm" gives one empty line, the answer, and its closing empty line.
    const Case cases[] = {
        {"answers, then an empty line each", {"--query"}, "1 inch in cm\n3 C to F\n",
         "1 inch = 2.54 cm\t길이\n\n3 섭씨[C] = 37.4 화씨[F]\t온도\n\n", 0},
        {"an empty line gets only its empty line", {"--query"}, "\n1 inch in cm\r\n",
         "\n1 inch = 2.54 cm\t길이\n\n", 0},
        {"a blank line is an empty line", {"--query"}, " \t \r\n1 inch in cm\n",
         "\n1 inch = 2.54 cm\t길이\n\n", 0},
        {"a phrase not understood", {"-q"}, "1 floops\n1 inch in cm\n",
         "error: no unit named 'floops'; did you mean \"feet\"?\n\n1 inch = 2.54 cm\t길이\n\n", 2,
         "mevrano-convert: line 1: no unit named 'floops'"},
        {"a value that fails", {"--query"}, "1e4932 km to nm\n1 inch in cm\n",
         "1e4932 km in nm: error: Floating point overflow.\t길이\n\n1 inch = 2.54 cm\t길이\n\n", 1},
        {"no input, no output", {"--query"}, "", "", 0},
    };
    for (const Case& c : cases) Check(c);
}

// A leading dash followed by a number is a value, `--` ends the options, and --help wins after
// another option unless `--` stands before it. Once category and units are given, the remaining
// words are values even when they look like options, so `1 inch cm --help` reports a bad number
// with status 1 and prints no help.
TEST(ConverterProcess, ReadsOptionsAsGnuToolsDo) {
    const std::string help = "Usage: mevrano-convert CATEGORY FROM TO [VALUE...]\n";
    // The two scales meet at this point: -40 × 9/5 + 32 = -40. Several spellings of the same
    // phrase share this text, which shows that the dash and the `--` change nothing in the answer.
    const std::string minus40 = "-40 섭씨[C] = -40 화씨[F]\t온도\n";
    const Case cases[] = {
        {"a negative number first is a value", {"-40", "C", "to", "F"}, "", minus40, 0},
        {"a negative decimal first is a value", {"-.5", "inch", "cm"}, "", "-.5 inch = -1.27 cm\t길이\n", 0},
        {"-- ends the options", {"--", "-40", "C", "to", "F"}, "", minus40, 0},
        {"-- before a call of the first form", {"--", "1", "inch", "cm", "1"}, "", "2.54\n", 0},
        {"-- after -q", {"-q", "--", "-40", "C", "to", "F"}, "", minus40, 0},
        {"--query=PHRASE", {"--query=3평", "m²"}, "", "3 평 = 9.917355 m²\t면적\n", 0},
        {"--list=CATEGORY", {"--list=온도"}, "", "3\t랭킨[R]\t", 0, "", true},
        {"--list with an English name", {"--list", "length"}, "", "26\t해리\t", 0, "", true},
        {"--batch --", {"--batch", "--"}, "1\tinch\tcm\t1\n", "2.54\n", 0},
        {"--batch --help", {"--batch", "--help"}, "", help, 0, "", true},
        {"-q --help", {"-q", "--help"}, "", help, 0, "", true},
        {"-q -h", {"-q", "-h"}, "", help, 0, "", true},
        {"--list --help", {"--list", "--help"}, "", help, 0, "", true},
        {"--help after -- is a phrase", {"-q", "--", "--help"}, "", "", 2, "no number at the start of '--help'"},
        {"a value after the units is never an option", {"1", "inch", "cm", "--help"}, "",
         "error: '--help' is not a valid floating point value.\n", 1},
    };
    for (const Case& c : cases) Check(c);
}

// Standard error as a whole: every message of a bad call names what was
// wrong, quotes the user's text in one style, and ends with one line that
// says where to look; a bad input line is only reported.
TEST(ConverterProcess, MessagesOfBadCalls) {
    // Unlike Case, `err` here is the whole of standard error, and there is no field for standard
    // output, which this test doesn't look at. The exit code comes last so that rows can leave it
    // at 2.
    struct MessageCase {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::string err;
        int exitCode = 2;
    };
    // Expected once at the end of a bad call, even when two messages precede it. The rows for bad
    // input lines in --batch and -q leave it out, because there the call itself was right.
    const std::string tryHelp = "Try 'mevrano-convert --help' for more information.\n";
    // Two dashes and 60 letters make 62 bytes. The message keeps the first 40, which are the
    // dashes and 38 letters, then adds an ellipsis and the full length.
    const std::string longOption = "--" + std::string(60, 'x');
    // Suggestions stay within the category and give the listed name: lb in 질량 suggests 파운드, but
    // inch there suggests nothing. With an unknown code the units decide which message leads: inch
    // and cm share a category, so `99 inch cm 1` is taken for a call with a wrong code, while inch
    // and kg share none, so the phrase's message comes first.
    const MessageCase cases[] = {
        {"no arguments", {}, "", "mevrano-convert: missing arguments\n" + tryHelp},
        {"nothing after --", {"--"}, "", "mevrano-convert: missing arguments\n" + tryHelp},
        {"too few words", {"1", "inch"}, "",
         "mevrano-convert: expected CATEGORY FROM TO [VALUE...]\n" + tryHelp},
        {"unknown long option", {"--frobnicate"}, "", "mevrano-convert: unknown option '--frobnicate'\n" + tryHelp},
        {"unknown option with a value", {"--frob=1"}, "", "mevrano-convert: unknown option '--frob'\n" + tryHelp},
        {"unknown short option", {"-x"}, "", "mevrano-convert: unknown option '-x'\n" + tryHelp},
        {"a long option is cut at 40 bytes", {longOption}, "",
         "mevrano-convert: unknown option '--" + std::string(38, 'x') + "…' (62 bytes)\n" + tryHelp},
        {"a value for --batch", {"--batch=1"}, "", "mevrano-convert: option '--batch' takes no value\n" + tryHelp},
        {"a value for --help", {"--help=1"}, "", "mevrano-convert: option '--help' takes no value\n" + tryHelp},
        {"a value for --version", {"--version=1"}, "",
         "mevrano-convert: option '--version' takes no value\n" + tryHelp},
        {"words after --batch", {"--batch", "1"}, "",
         "mevrano-convert: --batch takes no arguments; it reads standard input\n" + tryHelp},
        {"two categories to list", {"--list", "1", "2"}, "",
         "mevrano-convert: --list takes at most one CATEGORY\n" + tryHelp},
        {"a category to list that is none", {"--list", "lenght"}, "",
         "mevrano-convert: unknown category 'lenght' (a code 1 to 39, a caption or an English name; see "
         "--list)\n" + tryHelp},
        {"an alias suggests the listed name", {"질량", "kg", "lb", "1"}, "",
         "mevrano-convert: unknown unit 'lb' in category 질량; did you mean \"파운드\"? (see --list 7)\n" + tryHelp},
        {"a slip suggests the listed name", {"길이", "inch", "mille", "1"}, "",
         "mevrano-convert: unknown unit 'mille' in category 길이; did you mean \"mile\"? (see --list 1)\n" +
             tryHelp},
        {"no suggestion from another category", {"질량", "kg", "inch", "1"}, "",
         "mevrano-convert: unknown unit 'inch' in category 질량 (see --list 7)\n" + tryHelp},
        {"a phrase not understood", {"-q", "5 floops to m"}, "",
         "mevrano-convert: no unit named 'floops'; did you mean \"feet\"?\n" + tryHelp},
        {"words that are neither a call nor a phrase", {"100", "floops", "kg"}, "",
         "mevrano-convert: no unit named 'floops'; did you mean \"feet\"?\n"
         "mevrano-convert: read as a call: unknown category '100' (a code 1 to 39 or a caption; see --list)\n" +
             tryHelp},
        {"a call but for its category: the category first", {"99", "inch", "cm", "1"}, "",
         "mevrano-convert: unknown category '99' (a code 1 to 39 or a caption; see --list)\n"
         "mevrano-convert: read as a phrase: no unit named 'cm 1'; did you mean \"cm\"?\n" +
             tryHelp},
        {"a call but for its code, with two values", {"0", "섭씨[C]", "화씨[F]", "1", "2"}, "",
         "mevrano-convert: unknown category '0' (a code 1 to 39 or a caption; see --list)\n"
         "mevrano-convert: read as a phrase: no unit named '화씨[F] 1 2'; did you mean \"화씨[F]\"?\n" + tryHelp},
        {"units of no one category: the phrase first", {"99", "inch", "kg", "1"}, "",
         "mevrano-convert: no unit named 'kg 1'; did you mean \"kg.f\"?\n"
         "mevrano-convert: read as a call: unknown category '99' (a code 1 to 39 or a caption; see --list)\n" +
             tryHelp},
        {"a negative number first: the phrase's message too", {"-40", "floops"}, "",
         "mevrano-convert: no unit named 'floops'; did you mean \"feet\"?\n" + tryHelp},
        {"a bad batch line is reported, not a bad call", {"--batch"}, "1\tinch\tlb\t1\n",
         "mevrano-convert: line 1: unknown unit 'lb' in category 길이 (see --list 1)\n"},
        {"a bad query line likewise", {"-q"}, "5 floops\n",
         "mevrano-convert: line 1: no unit named 'floops'; did you mean \"feet\"?\n"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunConverter(c.arguments, c.input, kPointLocale);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Equality, not a search as in Check, so a repeated message, an extra line or a missing
        // closing hint fails the row.
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(ConverterProcess, ListHasOneLinePerCategory) {
    const Outcome run = RunConverter({"--list"}, "", kPointLocale);
    std::istringstream lines(run.out);
    int count = 0;
    // Counts a last line without a newline as well, and would count an empty line, so a heading or
    // a blank separator in the list breaks the test. The expected 39 matches the codes 1 to 39
    // named in the error messages.
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 39);
}

// The locale's mark applies to reading and writing alike, and the other mark is refused rather
// than guessed at: under the comma locale "1,5" inch gives 3,81 and "1.5" is an error. The last
// row shows the reverse, using the default environment.
TEST(ConverterProcess, UsesTheLocaleDecimalMark) {
    const Case cases[] = {
        {"comma reads and writes", {"1", "inch", "cm", "1,5", "1.5"}, "",
         "3,81\nerror: '1.5' is not a valid floating point value.\n", 1, "", false, kCommaLocale},
        {"comma in batch", {"--batch"}, "1\tinch\tcm\t1,5\n", "3,81\n", 0, "", false, kCommaLocale},
        {"comma in scientific form", {"1", "inch", "cm", "1,5e10"}, "", "3,81E10\n", 0, "", false, kCommaLocale},
        {"point locale rejects the comma", {"1", "inch", "cm", "1,5"}, "",
         "error: '1,5' is not a valid floating point value.\n", 1},
    };
    for (const Case& c : cases) Check(c);
}

}  // namespace

// What the user typed comes back on either stream with nothing in it that a
// terminal would act on (C0, DEL, C1) or that hides or turns around the
// text around it (bidirectional controls, zero-width characters, the line
// and paragraph separators): each is shown as an escape, in a file as much
// as on a terminal.
TEST(ConverterProcess, EscapesWhatWouldActOnATerminalOrHideTextOnBothStreams) {
    // Compares both streams whole, since a single raw byte left on either one would defeat the
    // escaping; Case looks for just a part of standard error.
    struct EscapeCase {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::string out;
        std::string err;  // the whole of standard error
        int exitCode;
    };
    const std::string tryHelp = "Try 'mevrano-convert --help' for more information.\n";
    const EscapeCase cases[] = {
        {"escape sequences in a batch value", {"--batch"}, "1\tinch\tcm\t\x1b[2J\x1b[31mFAKE 2.54\n",
         "error: '\\x1b[2J\\x1b[31mFAKE 2.54' is not a valid floating point value.\n", "", 1},
        {"operating system command in a value argument", {"1", "inch", "cm", "\x1b]0;owned\x07"}, "",
         "error: '\\x1b]0;owned\\x07' is not a valid floating point value.\n", "", 1},
        {"DEL and a C1 control in a value read line by line", {"1", "inch", "cm"}, "\x7f\xc2\x9b" "31m\n",
         "error: '\\x7f\\xc2\\x9b31m' is not a valid floating point value.\n", "", 1},
        {"right-to-left override in a batch unit", {"--batch"}, "1\tin\u202ech\tcm\t1\n",
         "error: unknown unit 'in\\u{202E}ch' in category 길이; did you mean \"inch\"? (see --list 1)\n",
         "mevrano-convert: line 1: unknown unit 'in\\u{202E}ch' in category 길이; did you mean \"inch\"? "
         "(see --list 1)\n",
         2},
        {"byte order mark in a batch category", {"--batch"}, "\ufeff" "1\tinch\tcm\t1\n",
         "error: unknown category '\\u{FEFF}1' (a code 1 to 39 or a caption; see --list)\n",
         "mevrano-convert: line 1: unknown category '\\u{FEFF}1' (a code 1 to 39 or a caption; see --list)\n", 2},
        {"line and paragraph separators in a batch value", {"--batch"}, "1\tinch\tcm\t1\u2028" "2\u2029\n",
         "error: '1\\u{2028}2\\u{2029}' is not a valid floating point value.\n", "", 1},
        {"zero-width space in a phrase", {"-q", "5 in\u200bch"}, "", "",
         "mevrano-convert: no unit named 'in\\u{200B}ch'; did you mean \"inch\"?\n" + tryHelp, 2},
        {"isolates in a query line", {"--query"}, "5 \u2066inch\u2069 to cm\n",
         "error: no unit named '\\u{2066}inch\\u{2069}'; did you mean \"inch\"?\n\n",
         "mevrano-convert: line 1: no unit named '\\u{2066}inch\\u{2069}'; did you mean \"inch\"?\n", 2},
        {"right-to-left override in an option", {"--\u202eoops"}, "", "",
         "mevrano-convert: unknown option '--\\u{202E}oops'\n" + tryHelp, 2},
        {"escape sequence in a category argument", {"\x1b[2J", "inch", "cm", "1"}, "", "",
         "mevrano-convert: unknown category '\\x1b[2J' (a code 1 to 39 or a caption; see --list)\n" + tryHelp,
         2},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunConverter(c.arguments, c.input, kPointLocale);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        // Empty for rows where just a value failed; bad units and categories in input lines are
        // expected on both streams, escaped the same way.
        EXPECT_EQ(run.err, c.err);
    }
}
