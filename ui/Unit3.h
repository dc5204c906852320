// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: product name, version, credits and the machine's memory.
#pragma once

#include <QDialog>

#include "core/number_marks.h"
#include "ui/platform/memory_status.h"

class QFrame;
class QLabel;
class QPushButton;

namespace mevrano {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Takes the memory figures from `memory` at once: each box shows the
    // figures of the moment it was created.
    TAboutBox(QWidget* owner, platform::MemoryStatusSource& memory, NumberMarks marks = {});

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* PhysMem;
    QLabel* Label5;
    QLabel* FreeRes;
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
    // Esc does not close the box: only OK (or Enter), the close box and Alt+F4 do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate(platform::MemoryStatusSource& memory, NumberMarks marks);
    void OKButtonClick();
};

}  // namespace mevrano
