// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "converter_command.h"

// Runs the converter as a child and collects its result. StartConverter builds the argument and
// environment lists, wires the three descriptors and returns a pid, which WaitForExit then polls
// and reaps. A ScratchDir holds the files a child writes, so it must outlive the ReadFile calls on
// them.
extern char** environ;

namespace mevrano::cli::testing {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    // mkdtemp overwrites the X's in place, hence a mutable string, copied to path_ only
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "mevrano-cli-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() { fs::remove_all(path_); }

// A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& environment) {
    std::vector<std::string> merged(environment);
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // Keeping the '=' compares whole names: a given LC_ALL=C drops an inherited LC_ALL=... but
        // not LC=....
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const std::string& o : environment) overridden |= o.starts_with(name);
        if (!overridden) merged.push_back(entry);
    }
    return merged;
}

// The pointers borrow the strings' buffers, so texts must stay alive and unchanged while they are
// used. The final null ends the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t StartConverter(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, ChildDescriptors descriptors) {
    std::vector<std::string> argv{MEVRANO_CONVERT_COMMAND};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = MergedEnvironment(environment);
    const std::vector<char*> argp = Pointers(argv), envp = Pointers(env);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicates lose close-on-exec, so the child keeps these three even when the caller
    // opened the originals with O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&files, descriptors.in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, descriptors.out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, descriptors.err, STDERR_FILENO);
    pid_t pid = 0;
    // Returns an error number instead of setting errno; argp[0] is taken as a path, without a PATH
    // search.
    const int spawned = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

int WaitForExit(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, 0 means the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie is left.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace mevrano::cli::testing
