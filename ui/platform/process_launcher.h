// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the desktop's calculator.
#pragma once

namespace mevrano::platform {

// The launcher's result: 31 or more when a calculator was started, below 31
// when it was not.
inline constexpr int kLaunchSucceeded = 31;

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts a calculator, detached, shown normally.
    virtual int StartCalculator() = 0;
};

}  // namespace mevrano::platform
