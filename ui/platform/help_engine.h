// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer, driven by requests as a help engine is.
#pragma once

#include <QString>

class QWidget;

namespace mevrano::platform {

class HelpEngine {
public:
    enum Command : unsigned {
        HelpContents = 3,  // show the help file's contents; data unused
        HelpCommand = 258,  // run a macro; only JumpID("","topic") is understood
    };
    virtual ~HelpEngine() = default;
    // Non-zero when the engine accepted the request.
    virtual int Request(QWidget* owner, const QString& helpFile, Command command, const QString& data) = 0;
};

}  // namespace mevrano::platform
