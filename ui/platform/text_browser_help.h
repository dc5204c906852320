// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A help engine of our own: the help file is an HTML document shown in a
// non-modal help window owned by the main window.
#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/platform/help_engine.h"

class QTextBrowser;
class QUrl;

namespace mevrano::platform {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // Takes its owner's font, as the owner's other windows do.
    explicit HelpWindow(QWidget* owner);

    // Shows the document from its start.
    void ShowDocument(const QString& html);
    // False when the document has no anchor of that name.
    bool JumpTo(const QString& topic);

    QTextBrowser* Browser() const { return browser_; }

private:
    void FollowLink(const QUrl& link);

    QTextBrowser* browser_;
};

class TextBrowserHelpEngine : public HelpEngine {
public:
    ~TextBrowserHelpEngine() override;

    // HelpContents reads the help file and shows it; non-zero only when the
    // file could be read. HelpCommand runs JumpID("","topic") in the window
    // that is open; non-zero only when that window has the topic.
    int Request(QWidget* owner, const QString& helpFile, Command command, const QString& data) override;

    // The help window, while it exists.
    HelpWindow* Window() const { return window_; }

private:
    int ShowContents(QWidget* owner, const QString& helpFile);
    int RunMacro(const QString& macro);

    QPointer<HelpWindow> window_;
};

}  // namespace mevrano::platform
