// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the first desktop calculator found on the program path.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/platform/process_launcher.h"

namespace mevrano::platform {

// What StartCalculator gives: a result below kLaunchSucceeded for each kind
// of failure, and one above it when the calculator was started.
inline constexpr int kLaunchStartFailed = 0;  // found, but the system would not start it
inline constexpr int kLaunchFileNotFound = 2;  // no calculator on the path
inline constexpr int kLaunchStarted = 32;

class PathCalculatorLauncher : public ProcessLauncher {
public:
    // Searches the folders of `searchPath`, a PATH-style list separated by
    // colons; by default the PATH this program was started with.
    PathCalculatorLauncher();
    explicit PathCalculatorLauncher(const QString& searchPath);

    int StartCalculator() override;

    // The calculators looked for, most usual first.
    static const QStringList& KnownCalculators();

    // The full path of the first known calculator on the search path, or an
    // empty string.
    QString FindCalculator() const;

private:
    QStringList folders_;
};

}  // namespace mevrano::platform
