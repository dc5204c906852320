// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How every program of the suite ends when memory runs out: a short message
// and one exit status, instead of an abort.
#pragma once

#include <string_view>

namespace mevrano {

inline constexpr int kExitOutOfMemory = 4;

// Writes "PROGRAM: out of memory" on standard error, without needing memory
// for it, and returns kExitOutOfMemory.
int ReportOutOfMemory(std::string_view program) noexcept;

}  // namespace mevrano
