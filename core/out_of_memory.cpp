// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/out_of_memory.h"

#include <unistd.h>

#ifndef __EMSCRIPTEN__
#include <cxxabi.h>
#endif

#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

namespace mevrano {

int ReportOutOfMemory(std::string_view program) noexcept {
    constexpr std::string_view kMessage = ": out of memory\n";
    // Straight to the descriptor: a stream may want a buffer first.
    (void)!::write(STDERR_FILENO, program.data(), program.size());
    (void)!::write(STDERR_FILENO, kMessage.data(), kMessage.size());
    return kExitOutOfMemory;
}

#ifndef __EMSCRIPTEN__
namespace {

const char* terminatingProgram = "";
std::terminate_handler previousHandler = nullptr;

// Asked of the run time without rethrowing, which would need memory too.
// Terminating with no exception at all is what the run time does when it
// has no room left to make one.
bool TerminatesForMemory() noexcept {
    const std::type_info* active = abi::__cxa_current_exception_type();
    return active == nullptr || *active == typeid(std::bad_alloc) || *active == typeid(std::bad_array_new_length);
}

[[noreturn]] void Terminate() noexcept {
    if (TerminatesForMemory()) ::_exit(ReportOutOfMemory(terminatingProgram));
    if (previousHandler != nullptr) previousHandler();
    std::abort();
}

}  // namespace
#endif

void EndOnOutOfMemory(const char* program) noexcept {
#ifdef __EMSCRIPTEN__
    // WebAssembly's run time cannot name the active exception without
    // rethrowing it; there the catch of bad_alloc alone ends the program.
    (void)program;
#else
    terminatingProgram = program;
    previousHandler = std::set_terminate(Terminate);
#endif
}

}  // namespace mevrano
