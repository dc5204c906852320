// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outside services the main window's commands use, so that tests can put
// stand-ins in their place.
#pragma once

#include <QString>

#include "core/number_marks.h"
#include "ui/platform/help_engine.h"
#include "ui/platform/memory_status.h"
#include "ui/platform/process_launcher.h"

namespace mevrano {

struct FormServices {
    platform::ProcessLauncher* launcher = nullptr;
    platform::HelpEngine* help = nullptr;
    platform::MemoryStatusSource* memory = nullptr;
    QString helpFile;  // fixed at start-up
    // The shell's marks, reloaded when the locale changes; none: "." and ",".
    const NumberMarks* marks = nullptr;
};

// The real layers of this machine; they live as long as the program.
FormServices DefaultServices(const QString& helpFile);

}  // namespace mevrano
