// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How every program of the suite ends when memory runs out: a short message
// and one exit status, instead of an abort.
#pragma once

#include <new>
#include <string_view>

namespace mevrano {

inline constexpr int kExitOutOfMemory = 4;

// Writes "PROGRAM: out of memory" on standard error, without needing memory
// for it, and returns kExitOutOfMemory.
int ReportOutOfMemory(std::string_view program) noexcept;

// From here on, a program that memory runs out on so early or so badly that
// not even std::bad_alloc can be thrown (the C++ run time then terminates
// without an exception) ends with ReportOutOfMemory's message and status as
// well, as does a bad_alloc that leaves a function that may not throw. Any
// other reason to terminate is left to the run time's own handler. The
// program's name must outlive the program, as a literal does.
void EndOnOutOfMemory(const char* program) noexcept;

// A program's whole run, `run` returning its exit status, ending as above
// when memory runs out: main is `return RunEndingOnOutOfMemory("name", ...)`.
template <class Run>
int RunEndingOnOutOfMemory(const char* program, Run&& run) {
    EndOnOutOfMemory(program);
    try {
        return run();
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory(program);
    }
}

}  // namespace mevrano
