// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mevrano-convert at the ends of pipes: a reader that goes away, a full
// disk, a program that writes one line and waits for the answer, and the
// messages a terminal shows for hostile input. And at a terminal: a call
// that waits for values there says so, where on a pipe it stays silent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "converter_command.h"

namespace {

using namespace mevrano::cli::testing;

const std::vector<std::string> kPointLocale{"LC_ALL=C"};

// Both ends close on exec, so a child holds only the ends given to it.
struct Pipe {
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void CloseWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
    int read;
    int write;
};

// How SIGPIPE is handled, in this process and in the children it starts,
// for as long as this lives.
class SigpipeHandled {
public:
    explicit SigpipeHandled(void (*handler)(int)) {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigaction(SIGPIPE, &action, &previous_);
    }
    ~SigpipeHandled() { sigaction(SIGPIPE, &previous_, nullptr); }

private:
    struct sigaction previous_ = {};
};

// Writes to a closed pipe fail with EPIPE instead of killing the process;
// the child inherits the setting, as under a service manager that ignores it.
struct SigpipeIgnored : SigpipeHandled {
    SigpipeIgnored() : SigpipeHandled(SIG_IGN) {}
};

// As in a plain shell pipeline: a write to a closed pipe kills the writer.
struct SigpipeDefault : SigpipeHandled {
    SigpipeDefault() : SigpipeHandled(SIG_DFL) {}
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

// Reads up to and including the next newline; empty when nothing came within
// the guard time.
std::string ReadLine(int fd, std::chrono::seconds guard = std::chrono::seconds(30)) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(guard.count() * 1000)) != 1) return {};
        if (read(fd, &c, 1) != 1) return line;
        line += c;
    }
    return line;
}

struct Mode {
    const char* name;
    std::vector<std::string> arguments;
    std::string line;  // one line of input
    std::string answer;
};

// The converter with its standard input and output on pipes held by the
// test, its messages in a file.
struct PipedConverter {
    explicit PipedConverter(const std::vector<std::string>& arguments) {
        const int errFd = open((scratch.path() / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        pid = StartConverter(arguments, kPointLocale, {input.read, output.write, errFd});
        input.CloseRead();
        output.CloseWrite();
        close(errFd);
    }
    std::string Messages() const { return ReadFile(scratch.path() / "err"); }

    ScratchDir scratch;
    Pipe input;
    Pipe output;
    pid_t pid = -1;
};

const Mode kModes[] = {
    {"batch", {"--batch"}, "1\tinch\tcm\t1\n", "2.54\n"},
    {"values by line", {"1", "inch", "cm"}, "2\n", "5.08\n"},
};

TEST(ConverterPipes, StopsWhenTheReaderHasGoneWithSigpipeIgnored) {
    const SigpipeIgnored ignored;
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PipedConverter converter(mode.arguments);
        Pipe& input = converter.input;
        Pipe& output = converter.output;

        // Endless input, as from `yes`, until the converter stops reading.
        std::thread feeder([&mode, fd = input.write] {
            while (WriteAll(fd, mode.line)) {
            }
        });
        EXPECT_EQ(ReadLine(output.read), mode.answer);
        output.CloseRead();  // as `head -1` does

        EXPECT_EQ(WaitForExit(converter.pid), 3);
        feeder.join();
        EXPECT_EQ(converter.Messages(), "mevrano-convert: write error: Broken pipe\n");
    }
}

// One line answered, the reader gone, and a second line whose answer has
// nowhere to go.
void AnswerOnceThenLoseTheReader(PipedConverter& converter, const Mode& mode) {
    ASSERT_TRUE(WriteAll(converter.input.write, mode.line));
    EXPECT_EQ(ReadLine(converter.output.read), mode.answer);
    converter.output.CloseRead();
    ASSERT_TRUE(WriteAll(converter.input.write, mode.line));
}

// A coprocess whose reader has gone while it keeps the input open: the
// answer that cannot be delivered ends the run, with no more input needed.
TEST(ConverterPipes, StopsWithoutWaitingForMoreInputWhenTheReaderHasGone) {
    const SigpipeIgnored ignored;
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PipedConverter converter(mode.arguments);
        ASSERT_NO_FATAL_FAILURE(AnswerOnceThenLoseTheReader(converter, mode));

        EXPECT_EQ(WaitForExit(converter.pid), 3);  // the input is still open here
        EXPECT_EQ(converter.Messages(), "mevrano-convert: write error: Broken pipe\n");
    }
}

// Where SIGPIPE is not ignored the signal ends the converter, as it ends
// any filter, before a message could be written.
TEST(ConverterPipes, EndsSilentlyBySigpipeWhereItIsNotIgnored) {
    if (MEVRANO_CONVERTER_IGNORES_SIGPIPE)
        GTEST_SKIP() << "Node, which runs this converter, ignores SIGPIPE: the test above covers it";
    const SigpipeDefault byDefault;
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PipedConverter converter(mode.arguments);
        ASSERT_NO_FATAL_FAILURE(AnswerOnceThenLoseTheReader(converter, mode));
        converter.input.CloseWrite();

        EXPECT_EQ(WaitForExit(converter.pid), -1);  // ended by a signal
        EXPECT_EQ(converter.Messages(), "");
    }
}

TEST(ConverterPipes, AFullDiskIsAWriteErrorNotAFailedValue) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"batch", {"--batch"}},
        {"values by line", {"1", "inch", "cm"}},
        {"values as arguments", {"1", "inch", "cm", "1", "2"}},
        {"list", {"--list"}},
        {"help", {"--help"}},
        {"version", {"--version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch;
        const auto in = scratch.path() / "in";
        std::ofstream(in) << "1\tinch\tcm\t1\n";
        const int inFd = open(in.c_str(), O_RDONLY | O_CLOEXEC);
        const int outFd = open("/dev/full", O_WRONLY | O_CLOEXEC);
        const int errFd = open((scratch.path() / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(outFd, 0);
        const pid_t pid = StartConverter(c.arguments, kPointLocale, {inFd, outFd, errFd});
        for (const int fd : {inFd, outFd, errFd}) close(fd);

        EXPECT_EQ(WaitForExit(pid), 3);
        EXPECT_EQ(ReadFile(scratch.path() / "err"), "mevrano-convert: write error: No space left on device\n");
    }
}

TEST(ConverterPipes, AnswersEachLineWhileTheInputStaysOpen) {
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PipedConverter converter(mode.arguments);
        Pipe& input = converter.input;
        Pipe& output = converter.output;

        // A coprocess: one line out, wait for its answer, and again.
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(WriteAll(input.write, mode.line));
            EXPECT_EQ(ReadLine(output.read), mode.answer) << "round " << round;
        }
        input.CloseWrite();
        EXPECT_EQ(ReadLine(output.read), "");  // end of output, nothing more
        EXPECT_EQ(WaitForExit(converter.pid), 0);
        EXPECT_EQ(converter.Messages(), "");
    }
}

TEST(ConverterPipes, MessagesQuoteAShortEscapedPrefixResultsTheWholeEscapedLine) {
    ScratchDir scratch;
    const std::string hostile = "\x1b]0;owned\x07\x1b[31m" + std::string(1'000'000, 'x');
    const auto in = scratch.path() / "in", out = scratch.path() / "out", err = scratch.path() / "err";
    std::ofstream(in, std::ios::binary) << hostile << "\n";
    const int inFd = open(in.c_str(), O_RDONLY | O_CLOEXEC);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const pid_t pid = StartConverter({"--batch"}, kPointLocale, {inFd, outFd, errFd});
    for (const int fd : {inFd, outFd, errFd}) close(fd);
    EXPECT_EQ(WaitForExit(pid), 2);

    EXPECT_EQ(ReadFile(out), "error: malformed batch line '\\x1b]0;owned\\x07\\x1b[31m" +
                                 std::string(1'000'000, 'x') +
                                 "' (expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)\n");
    // 15 bytes of escape sequences, then x up to the 40-byte prefix.
    EXPECT_EQ(ReadFile(err),
              "mevrano-convert: line 1: malformed batch line '\\x1b]0;owned\\x07\\x1b[31m" +
                  std::string(40 - 15, 'x') + "…' (1000015 bytes) "
              "(expected CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE)\n");
}

// A pseudo-terminal in canonical mode as the converter's standard input,
// its output and messages in files. The lines are typed, then Ctrl-D at
// the start of a line ends the input as a user's keys would.
struct TerminalRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& lines) {
    const int keyboard = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(keyboard, 0);
    EXPECT_EQ(grantpt(keyboard), 0);
    EXPECT_EQ(unlockpt(keyboard), 0);
    const int terminal = open(ptsname(keyboard), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(terminal, 0);
    ScratchDir scratch;
    const auto out = scratch.path() / "out", err = scratch.path() / "err";
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const pid_t pid = StartConverter(arguments, kPointLocale, {terminal, outFd, errFd});
    for (const int fd : {terminal, outFd, errFd}) close(fd);
    EXPECT_TRUE(WriteAll(keyboard, lines + "\x04"));
    TerminalRun run;
    run.exitCode = WaitForExit(pid);
    close(keyboard);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

const std::string kWaiting =
    "mevrano-convert: reading values to convert from mile to km (길이), one a line, until Ctrl-D\n";

TEST(ConverterTerminal, SaysOnceWhatItWaitsForAndHowToAskForAPhrase) {
    const TerminalRun run = RunOnTerminal({"1", "mile", "km"}, "1\n2\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1.609344\n3.218688\n");
    EXPECT_EQ(run.err,
              kWaiting + "mevrano-convert: to read the words as a phrase instead: mevrano-convert -q '1 mile km'\n");
}

TEST(ConverterTerminal, OffersNoPhraseWhereTheCategoryIsACaption) {
    const TerminalRun run = RunOnTerminal({"길이", "mile", "km"}, "1\n");
    EXPECT_EQ(run.out, "1.609344\n");
    EXPECT_EQ(run.err, kWaiting);
}

TEST(ConverterTerminal, SaysNothingWhereItDoesNotWaitForValues) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"values given", {"1", "mile", "km", "1"}},
        {"batch", {"--batch"}},
        {"query", {"--query"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunOnTerminal(c.arguments, "").err, "");
    }
}

TEST(ConverterPipes, WaitingForValuesOnAPipeIsSilent) {
    PipedConverter converter({"1", "mile", "km"});
    ASSERT_TRUE(WriteAll(converter.input.write, "1\n"));
    EXPECT_EQ(ReadLine(converter.output.read), "1.609344\n");
    converter.input.CloseWrite();
    EXPECT_EQ(WaitForExit(converter.pid), 0);
    EXPECT_EQ(converter.Messages(), "");
}

}  // namespace
