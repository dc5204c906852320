// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/out_of_memory.h"

#include <unistd.h>

namespace mevrano {

int ReportOutOfMemory(std::string_view program) noexcept {
    constexpr std::string_view kMessage = ": out of memory\n";
    // Straight to the descriptor: a stream may want a buffer first.
    (void)!::write(STDERR_FILENO, program.data(), program.size());
    (void)!::write(STDERR_FILENO, kMessage.data(), kMessage.size());
    return kExitOutOfMemory;
}

}  // namespace mevrano
