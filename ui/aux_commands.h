// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's auxiliary commands: calculator, help contents, about box.
#pragma once

#include <QString>

#include "core/number_marks.h"
#include "ui/platform/help_engine.h"
#include "ui/platform/memory_status.h"
#include "ui/platform/process_launcher.h"

class QWidget;

namespace mevrano {

// Starts a calculator; when that fails, shows the warning dialog.
void CalculatorCommand(QWidget* owner, platform::ProcessLauncher& launcher);

// Opens the help file at its table of contents; shows nothing when refused.
void HelpContentsCommand(QWidget* owner, platform::HelpEngine& help, const QString& helpFile);

// Shows a new about box modally, owned by `owner`, and destroys it after.
void AboutCommand(QWidget* owner, platform::MemoryStatusSource& memory, NumberMarks marks = {});

}  // namespace mevrano
