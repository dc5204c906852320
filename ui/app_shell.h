// The application shell: the program's title, its error display and the
// boundary through which every event handler of ours is entered.
#pragma once

#include <exception>
#include <string>

#include <QObject>
#include <QString>

#include "core/errors.h"

class QWidget;

namespace mevrano {

// The title every window of the program shares: the executable's file name
// without its folder and without everything from its first period on, the
// first letter in upper case and the rest in lower case ("TOOL.EXE" and
// "mevrano" give "Tool" and "Mevrano").
// A name that leaves nothing gives "Mevrano".
QString ApplicationTitle(const QString& executablePath);

// The help file: the source tree's copy while the program runs from the
// folder the build put it in; otherwise the installed copy, found from the
// program's own folder through the relative path between the installed
// programs and the help ("../share/mevrano/mevrano-help.html"), so that an
// installed tree works wherever its prefix is and wherever it is moved.
QString HelpFilePath(const QString& executableDir, const QString& buildOutputDir,
                     const QString& buildTreeHelpFile, const QString& installedHelpFromBinDir);

// True when Qt has a display to open: an X or Wayland display, or a platform
// named explicitly.
bool DisplayAvailable();

// The error display: a modal message box with the text, the application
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
    } catch (const std::exception& error) {
        ShowErrorBox(owner, QString::fromStdString(std::string(error.what()) + "."));
    } catch (...) {
        ShowErrorBox(owner, QStringLiteral("Unknown error."));
    }
    return false;
}

// Reloads the number marks whenever the desktop announces a locale change.
// Install it as an event filter on the application object.
class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace mevrano
