// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/path_calculator_launcher.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace mevrano::platform {
namespace {

// Only absolute folders are searched: an empty or relative PATH entry would
// mean the current folder, and a calculator must never be picked up from
// wherever the program happens to be started.
QStringList AbsoluteFolders(const QString& searchPath) {
    QStringList folders;
    for (const QString& entry : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(entry)) folders.append(entry);
    return folders;
}

}  // namespace

PathCalculatorLauncher::PathCalculatorLauncher() : PathCalculatorLauncher(qEnvironmentVariable("PATH")) {}

PathCalculatorLauncher::PathCalculatorLauncher(const QString& searchPath) : folders_(AbsoluteFolders(searchPath)) {}

const QStringList& PathCalculatorLauncher::KnownCalculators() {
    static const QStringList calculators{
        QStringLiteral("gnome-calculator"),
        QStringLiteral("kcalc"),
        QStringLiteral("galculator"),
        QStringLiteral("qalculate-qt"),
        QStringLiteral("qalculate-gtk"),
        QStringLiteral("mate-calc"),
        QStringLiteral("xcalc"),
    };
    return calculators;
}

QString PathCalculatorLauncher::FindCalculator() const {
    // findExecutable with no folders would fall back to the process's own
    // PATH, so an empty search path must find nothing here.
    if (folders_.isEmpty()) return {};
    for (const QString& name : KnownCalculators()) {
        const QString program = QStandardPaths::findExecutable(name, folders_);
        if (!program.isEmpty()) return program;
    }
    return {};
}

int PathCalculatorLauncher::StartCalculator() {
    const QString program = FindCalculator();
    if (program.isEmpty()) return kLaunchFileNotFound;
    return QProcess::startDetached(program, {}) ? kLaunchStarted : kLaunchStartFailed;
}

}  // namespace mevrano::platform
