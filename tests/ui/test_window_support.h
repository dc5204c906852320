// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for the window's outside services, a way to see and answer the
// error box that the window shows, and the probe that reaches the window's
// controls and reads its state.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/number/extended.h"
#include "ui/Unit1.h"
#include "ui/form_services.h"

namespace mevrano::testing {

struct FakeLauncher : platform::ProcessLauncher {
    int starts = 0;
    int StartCalculator() override {
        ++starts;
        return platform::kLaunchSucceeded;
    }
};

struct FakeHelp : platform::HelpEngine {
    int requests = 0;
    int Request(QWidget*, const QString&, Command, const QString&) override {
        ++requests;
        return 0;  // refused: nothing more is asked and nothing shows
    }
};

struct FakeMemory : platform::MemoryStatusSource {
    platform::MemoryStatus Query() override { return {64ull << 20, 10}; }
};

struct FakeServices {
    FakeLauncher launcher;
    FakeHelp help;
    FakeMemory memory;
    FormServices Services() { return {&launcher, &help, &memory, QStringLiteral("/nonexistent/help.html")}; }
};

// What the window last read and worked out.
struct FormState {
    int CategoryCode = 0;
    Extended InputValue = 0;
    Extended OutputValue = 0;
};

// The window as its tests see it: its controls, and a copy of its state as it
// is when the probe is made, so make one each time the state is read.
struct FormProbe : FormControls, FormState {
    explicit FormProbe(const TForm1& form)
        : FormControls(form), FormState{form.CategoryCode, form.InputValue, form.OutputValue},
          form_(form) {}

    QPushButton* CategoryButton(int code) const { return form_.CategoryButton(code); }

private:
    const TForm1& form_;
};

// One message box as the user saw it.
struct MessageBoxSeen {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool mouseGrabbed = false;  // some widget still held the mouse meanwhile
};

// Answers every modal message box that shows while it lives by clicking its
// OK button, and keeps what each showed, so that no test waits on a box.
class MessageBoxWatcher : public QObject {
public:
    QList<MessageBoxSeen> seen;

    MessageBoxWatcher() {
        connect(&poll_, &QTimer::timeout, this, &MessageBoxWatcher::Answer);
        poll_.start(10);
    }

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        seen.append({box->text(), box->windowTitle(), box->icon(),
                     static_cast<int>(box->buttons().size()), box->textFormat(),
                     QWidget::mouseGrabber() != nullptr});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer poll_;
};

// The main window as a test meets it: built with stand-in services and shown,
// its error boxes answered. Wait for it to be active before driving it.
struct ShownForm {
    FakeServices fakes;
    MessageBoxWatcher boxes;
    TForm1 form{fakes.Services()};

    ShownForm() { form.show(); }
};

}  // namespace mevrano::testing
