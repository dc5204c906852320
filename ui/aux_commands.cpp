// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/aux_commands.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "ui/Unit3.h"
#include "ui/form_services.h"
#include "ui/platform/path_calculator_launcher.h"
#include "ui/platform/proc_meminfo.h"
#include "ui/platform/text_browser_help.h"
#include "ui/screen_placement.h"

namespace mevrano {
namespace {

const char kTableOfContents[] = "Table_of_Contents";

// The warning stands in the centre of the screen, not over its owner.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreAsShown(*this);
    }
};

void ShowCalculatorWarning(QWidget* owner) {
    CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"),
                          QStringLiteral("메모리가 부족하거나\n\n계산기파일이 없습니다.."), QMessageBox::NoButton,
                          owner);
    box.setObjectName(QStringLiteral("CalculatorWarning"));
    box.setTextFormat(Qt::PlainText);
    // Our own "OK" button, so the text stays as it is whatever translation
    // Qt has loaded; Enter and Esc both press it.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void CalculatorCommand(QWidget* owner, platform::ProcessLauncher& launcher) {
    if (launcher.StartCalculator() < platform::kLaunchSucceeded) ShowCalculatorWarning(owner);
}

void HelpContentsCommand(QWidget* owner, platform::HelpEngine& help, const QString& helpFile) {
    using platform::HelpEngine;
    if (help.Request(owner, helpFile, HelpEngine::HelpContents, {}) == 0) return;
    help.Request(owner, helpFile, HelpEngine::HelpCommand,
                 QStringLiteral("JumpID(\"\",\"%1\")").arg(QLatin1String(kTableOfContents)));
}

void AboutCommand(QWidget* owner, platform::MemoryStatusSource& memory, NumberMarks marks) {
    // The owner deletes its children when it goes, so the box is held by a
    // guarded pointer: it is destroyed exactly once, however the showing ends.
    QPointer<TAboutBox> box = new TAboutBox(owner, memory, marks);
    const auto destroyBox = qScopeGuard([&box] { delete box.data(); });
    const QPointer<QWidget> returnTo = owner;
    box->exec();
    // The owner is active again, as after the error box.
    if (returnTo) returnTo->activateWindow();
}

FormServices DefaultServices(const QString& helpFile) {
    static platform::PathCalculatorLauncher launcher;
    static platform::TextBrowserHelpEngine help;
    static platform::ProcMeminfoSource memory;
    FormServices services;
    services.launcher = &launcher;
    services.help = &help;
    services.memory = &memory;
    services.helpFile = helpFile;
    return services;
}

}  // namespace mevrano
