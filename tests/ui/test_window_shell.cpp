// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell: the title rule, the help file's place, the display
// check, the error boundary with its real message box, and the locale reload.
#include <new>
#include <stdexcept>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/errors.h"
#include "core/number_marks.h"
#include "ui/app_shell.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

// Each slot tests one function or class of the shell on its own, with no main window. A failed
// QVERIFY or QCOMPARE leaves the slot at once, so anything a slot must put back has to be put back
// before the check.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // The folder goes first, then all from the first period on, then the letters after the first
    // are lowered: "MY.CONV.EXE" becomes "MY" and then "My". In the other order
    // "./build.dir/ui/Conv" would be cut at its leading period. When nothing is left the title is
    // "Mevrano".
    void titleComesFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "TOOL.EXE" << "Tool";
        QTest::newRow("cut at the first period") << "MY.CONV.EXE" << "My";
        QTest::newRow("hyphen kept") << "Mevrano-Convert" << "Mevrano-convert";
        QTest::newRow("first character kept as it is") << "mevrano" << "mevrano";
        QTest::newRow("folder dropped") << "/usr/local/bin/MEVRANO" << "Mevrano";
        QTest::newRow("folder with a period") << "./build.dir/ui/Conv" << "Conv";
        QTest::newRow("only the rest lowered") << "mY.exe" << "my";
        QTest::newRow("non-ASCII lowered") << "ÉCOLE.bin" << "École";
        QTest::newRow("nothing before the period") << ".hidden" << "Mevrano";
        QTest::newRow("empty") << "" << "Mevrano";
    }
    void titleComesFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void helpFileFollowsWhereTheProgramRuns() {
        QTemporaryDir temporary;
        // The system's temporary folder may itself be reached through a link. The expected paths
        // are compared as text, so the root is resolved first.
        const QDir root(QFileInfo(temporary.path()).canonicalFilePath());
        // Only these folders exist. "gone/bin" in the last case is left out on purpose, to cover a
        // path that cannot be resolved on disk.
        for (const char* dir : {"build/ui", "build/ui-other", "build/stage/bin", "usr/bin", "opt/x/bin"})
            QVERIFY(root.mkpath(dir));
        // link() takes the target first and the name of the new link second.
        QVERIFY(QFile::link(root.filePath("build/ui"), root.filePath("ui-link")));
        QVERIFY(QFile::link(root.filePath("usr"), root.filePath("usr-link")));
        const QString built = root.filePath("build/ui");
        const QString fromBin = "../share/mevrano/help.html";
        const QString installed = root.filePath("usr/share/mevrano/help.html");
        // "built" as the expected value means that the build's own help path came back unchanged;
        // every other row expects a path worked out from the executable's folder or an absolute
        // one.
        const struct {
            const char* row;
            QString executableDir;
            QString relative;
            QString expected;
        } cases[] = {
            {"the build's output folder", built, fromBin, "built"},
            {"a link to it", root.filePath("ui-link"), fromBin, "built"},
            {"a sibling sharing the name's start", root.filePath("build/ui-other"), fromBin,
             root.filePath("build/ui-other/../share/mevrano/help.html")},
            {"a prefix inside the build tree", root.filePath("build/stage/bin"), fromBin,
             root.filePath("build/stage/share/mevrano/help.html")},
            {"installed", root.filePath("usr/bin"), fromBin, installed},
            {"installed, reached through a link", root.filePath("usr-link/bin"), fromBin, installed},
            {"another prefix", root.filePath("opt/x/bin"), fromBin,
             root.filePath("opt/x/share/mevrano/help.html")},
            {"a deeper bin folder", root.filePath("opt/x/bin"), "../../share/help.html",
             root.filePath("opt/share/help.html")},
            {"an absolute data folder", root.filePath("usr/bin"), "/srv/mevrano/help.html",
             "/srv/mevrano/help.html"},
            {"missing folder", root.filePath("gone/bin"), fromBin,
             root.filePath("gone/share/mevrano/help.html")},
        };
        for (const auto& c : cases) {
            const QString got = HelpFilePath(c.executableDir, built, "built", c.relative);
            // cleanPath removes ".." by text alone and follows no links. So
            // "build/ui-other/../share" equals "build/share", but "usr-link/share" would not equal
            // "usr/share": the linked case passes only if HelpFilePath resolved the link itself.
            QVERIFY2(QDir::cleanPath(got) == QDir::cleanPath(c.expected),
                     qPrintable(QStringLiteral("%1: %2").arg(c.row, got)));
        }
    }

    void displayIsFoundFromTheEnvironment() {
        // qgetenv gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing. The restoring loop uses this to leave the first kind unset. The
        // order must match names below.
        const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                    qgetenv("QT_QPA_PLATFORM")};
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        // All three are cleared first, so that each can then be shown to be enough by itself.
        for (const char* name : names) qunsetenv(name);
        const bool none = DisplayAvailable();
        bool each[3];
        for (int i = 0; i < 3; ++i) {
            qputenv(names[i], "x");
            each[i] = DisplayAvailable();
            // Unset again before the next turn; otherwise the second and third results would owe
            // something to the first variable.
            qunsetenv(names[i]);
        }
        // The environment belongs to the whole process, so it is restored before the checks, any
        // of which may leave the function.
        for (int i = 0; i < 3; ++i)
            if (!saved[i].isNull()) qputenv(names[i], saved[i]);
        QVERIFY(!none);
        for (int i = 0; i < 3; ++i) QVERIFY2(each[i], names[i]);
    }

    // The boundary goes through the real QMessageBox: the box is found among
    // the application's windows and answered by its OK button.
    void boundaryShowsErrorsInTheRealBox_data() {
        // kind picks the exception thrown in the test body: 0, 1 and 3 have their own line there,
        // and 2 falls through to the runtime_error.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error") << 0 << "'abc' is not a valid floating point value.";
        QTest::newRow("arithmetic error") << 1 << "Floating point overflow.";
        // The exception says "stray"; the box adds the closing period.
        QTest::newRow("any other exception") << 2 << "stray.";
        QTest::newRow("memory ran out") << 3 << "Out of memory.";
    }
    void boundaryShowsErrorsInTheRealBox() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCoreApplication::setApplicationName(QStringLiteral("Tool"));
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The owner holds the mouse when the error comes. The mouseGrabbed check below then proves
        // that the grab was let go before the box appeared, as the box could not be clicked
        // otherwise.
        owner.grabMouse();
        // Has to be alive before Guarded is called: the box is modal, and the call returns only
        // once the watcher's timer has answered it.
        MessageBoxWatcher boxes;
        bool laterStep = false;
        const bool completed = Guarded(&owner, [&] {
            if (kind == 0) throw ConversionError("abc");
            if (kind == 1) throw ArithmeticError(ArithmeticError::Kind::Overflow);
            if (kind == 3) throw std::bad_alloc();
            throw std::runtime_error("stray");
            laterStep = true;
        });
        // false tells the caller that the action ended in an exception, which was shown and went
        // no further.
        QVERIFY(!completed);
        QVERIFY(!laterStep);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text, text);
        QCOMPARE(boxes.seen.front().caption, QStringLiteral("Tool"));
        QCOMPARE(boxes.seen.front().icon, QMessageBox::Critical);
        QCOMPARE(boxes.seen.front().buttonCount, 1);
        QVERIFY(!boxes.seen.front().mouseGrabbed);
        // An action that throws nothing gives true and adds no box, so the count below is still 1.
        QVERIFY(Guarded(&owner, [] {}));  // and the program goes on
        QCOMPARE(boxes.seen.size(), 1);
    }

    void localeChangeReloadsTheNumberMarks() {
        const char machineMark = LoadNumberMarks().decimal;
        NumberMarks marks;
        // The watcher writes into marks through a reference, so marks is declared first and
        // outlives it.
        LocaleWatcher watcher(marks);
        qApp->installEventFilter(&watcher);
        // No locale uses '#', so the value shows whether a reload has happened. It is set after
        // the filter is installed and before any event is sent.
        marks.decimal = '#';
        QEvent widgetOnly(QEvent::LocaleChange);
        QWidget widget;
        // A filter on qApp sees the events of every object in the application, so the watcher has
        // to tell this widget's event from the application's own.
        QCoreApplication::sendEvent(&widget, &widgetOnly);
        QCOMPARE(marks.decimal, '#');  // reloaded once per announcement, by the application
        QEvent announcement(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the marks can be compared without waiting.
        QCoreApplication::sendEvent(qApp, &announcement);
        qApp->removeEventFilter(&watcher);
        QCOMPARE(marks.decimal, machineMark);
    }
};

QTEST_MAIN(ShellTest)
#include "test_window_shell.moc"
