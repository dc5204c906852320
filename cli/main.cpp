// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/converter_cli.h"
#include "cli/help_text.h"
#include "core/number_marks.h"
#include "core/out_of_memory.h"

// Runs the whole converter inside RunEndingOnOutOfMemory, handing it the arguments after the
// program's name, the standard descriptors and the number marks loaded beforehand.
int main(int argc, char* argv[]) {
    return mevrano::RunEndingOnOutOfMemory(mevrano::cli::kProgramName.data(), [&] {
        // Set before the run starts, because changing it after standard stream input or output has
        // implementation-defined results.
        std::ios::sync_with_stdio(false);
        const mevrano::NumberMarks marks = mevrano::LoadNumberMarks();
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return mevrano::cli::RunOnDescriptors(arguments, STDIN_FILENO, STDOUT_FILENO, std::cerr, marks);
    });
}
