// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell: the program's title, its error display and the
// boundary through which every event handler of ours is entered.
#pragma once

#include <exception>
#include <new>
#include <string>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/errors.h"
#include "core/number_marks.h"

class QWidget;

namespace mevrano {

// The title every window of the program shares: the executable's file name
// without its folder and without everything from its first period on, the
// first character kept as it is and the rest lowered ("TOOL.EXE" gives
// "Tool", "mevrano" stays "mevrano"). A name that leaves nothing gives
// "Mevrano".
QString ApplicationTitle(const QString& executablePath);

// The help file: the source tree's copy while the program runs from the
// folder the build put it in; otherwise the installed copy, found from the
// program's own folder through the relative path between the installed
// programs and the help ("../share/mevrano/mevrano-help.html"), so that an
// installed tree works wherever its prefix is and wherever it is moved.
QString HelpFilePath(const QString& executableDir, const QString& buildOutputDir, const QString& buildTreeHelpFile,
                     const QString& installedHelpFromBinDir);

// The phrase the window is to open on, from the arguments after the
// program's name (Qt's own already taken out): the words after --query or
// -q, or else every word that is no option, joined by blanks. A word is an
// option when it starts with "-" and no digit or "." follows ("-40" is a
// number). Empty when there is none: the window starts as it always has.
// --category CODE before them names the category whose reading to open
// where the phrase's units belong to several.
QString PhraseFromArguments(const QStringList& arguments);

// The CODE of "--category CODE" among the arguments, 0 when there is none
// or it is no category's code.
int PhraseCategoryFromArguments(const QStringList& arguments);

// True when Qt has a display to open: an X or Wayland display, or a platform
// named explicitly.
bool DisplayAvailable();

// Says on stderr that the window has no display to open on, and why.
void ReportNoDisplay(const QString& why);

// While it lives, a fatal message from Qt, which is how Qt reports a display
// it cannot reach, ends the program with ReportNoDisplay and status 1 instead
// of an abort. Hold it while the application object is created; Qt's other
// messages meanwhile are passed on when it ends, and dropped on failure.
class DisplayFailureExit {
public:
    DisplayFailureExit();
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

// The error display: a modal message box with the text (as plain text,
// what would hide or reorder its words shown as escapes), the application
// title as caption, the stop icon and one OK button. Any mouse grab is
// released first so the box can be answered; afterwards the window that was
// active is active again.
void ShowErrorBox(QWidget* parent, const QString& text);

// The one boundary between Qt's dispatch and our handlers: runs the handler
// and shows any error that leaves it, so no exception unwinds through Qt.
// Returns whether the handler completed.
template <class Handler>
bool Guarded(QWidget* owner, Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const MevranoError& error) {
        ShowErrorBox(owner, QString::fromStdString(error.DisplayText()));
    } catch (const std::bad_alloc&) {
        // Should the box itself find no memory, the program ends as
        // EndOnOutOfMemory says.
        ShowErrorBox(owner, QStringLiteral("Out of memory."));
    } catch (const std::exception& error) {
        ShowErrorBox(owner, QString::fromStdString(std::string(error.what()) + "."));
    } catch (...) {
        ShowErrorBox(owner, QStringLiteral("Unknown error."));
    }
    return false;
}

// Reloads the number marks into `marks` when Qt announces a locale change to
// the application. Install it as an event filter on the application object.
// On Linux no such notice arrives while the program runs when the region
// settings change: the marks follow the environment the program started in.
// The watcher stays for the platforms whose Qt does pass the change on.
class LocaleWatcher : public QObject {
public:
    explicit LocaleWatcher(NumberMarks& marks, QObject* parent = nullptr) : QObject(parent), marks_(marks) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberMarks& marks_;
};

}  // namespace mevrano
