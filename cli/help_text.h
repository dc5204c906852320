// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What mevrano-convert --help prints, and the line every usage error ends
// with.
#pragma once

#include <string>
#include <string_view>

namespace mevrano::cli {

inline constexpr std::string_view kProgramName = "mevrano-convert";

inline constexpr std::string_view kTryHelp = "Try 'mevrano-convert --help' for more information.";

// The usage, with the folder the unit name list is installed in.
std::string HelpText(std::string_view documentationDir);

}  // namespace mevrano::cli
