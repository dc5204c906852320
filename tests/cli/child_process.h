// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting mevrano-convert as a child process for the process tests: no
// shell, descriptors and environment as given.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace mevrano::cli::testing {

// A scratch directory of its own for one test, removed afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

// The child's standard input, output and error.
struct ChildDescriptors {
    int in;
    int out;
    int err;
};

// Starts the converter with the arguments and the environment plus
// `environment` (NAME=value entries, which take precedence over inherited
// ones of the same name). Signal dispositions are inherited.
pid_t StartConverter(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, ChildDescriptors descriptors);

// The child's exit status; a child still running after `limit` (a guard
// against a hang, not a measure of speed) is killed and gives -1, as does one
// ended by a signal.
int WaitForExit(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace mevrano::cli::testing
