// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A call that reads its values from standard input says so when that is a
// terminal, where waiting in silence looks like a hang, and stays silent on
// a pipe, where a script reads the output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "child_process.h"

namespace {

using namespace mevrano::cli::testing;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The child reads `childInput` (closed here once handed over) and writes to
// files; `feed` then gives it its input from the other end.
template <typename Feed>
Outcome RunWithInput(const std::vector<std::string>& arguments, int childInput, Feed feed) {
    ScratchDir scratch;
    const auto out = scratch.path() / "out", err = scratch.path() / "err";
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = StartConverter(arguments, {"LC_ALL=C"}, {childInput, outFd, errFd});
    for (const int fd : {childInput, outFd, errFd}) close(fd);
    feed();
    Outcome outcome;
    outcome.exitCode = WaitForExit(pid);
    outcome.out = ReadFile(out);
    outcome.err = ReadFile(err);
    return outcome;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        ASSERT_GT(written, 0);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A pseudo-terminal in canonical mode: a line, then Ctrl-D at the start of
// the next line ends the input as a user's keys would.
Outcome RunOnTerminal(const std::vector<std::string>& arguments, const std::string& lines) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(master, 0);
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(terminal, 0);
    Outcome outcome = RunWithInput(arguments, terminal, [&] { WriteAll(master, lines + "\x04"); });
    close(master);
    return outcome;
}

Outcome RunOnPipe(const std::vector<std::string>& arguments, const std::string& lines) {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    return RunWithInput(arguments, ends[0], [&] {
        WriteAll(ends[1], lines);
        close(ends[1]);
    });
}

const std::string kWaiting =
    "mevrano-convert: reading values to convert from mile to km (길이), one a line, until Ctrl-D\n";

TEST(ConverterTerminal, SaysOnceWhatItWaitsForAndHowToAskForAPhrase) {
    const Outcome run = RunOnTerminal({"1", "mile", "km"}, "1\n2\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1.609344\n3.218688\n");
    EXPECT_EQ(run.err, kWaiting + "mevrano-convert: to read the words as a phrase instead: mevrano-convert -q '1 mile km'\n");
}

TEST(ConverterTerminal, OffersNoPhraseWhereTheCategoryIsACaption) {
    const Outcome run = RunOnTerminal({"길이", "mile", "km"}, "1\n");
    EXPECT_EQ(run.out, "1.609344\n");
    EXPECT_EQ(run.err, kWaiting);
}

TEST(ConverterTerminal, SaysNothingWhereItDoesNotWait) {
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
    const Outcome run = RunOnPipe({"1", "mile", "km"}, "1\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1.609344\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
