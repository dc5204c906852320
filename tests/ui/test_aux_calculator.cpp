// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator command and the launcher that looks for a calculator on the
// program path.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "ui/aux_commands.h"
#include "ui/platform/path_calculator_launcher.h"

using mevrano::platform::PathCalculatorLauncher;
using mevrano::platform::ProcessLauncher;

namespace {

// Starts no process: it returns the result it was given and counts the calls, so the command's
// reaction to each code can be tested alone.
class FixedLauncher : public ProcessLauncher {
public:
    explicit FixedLauncher(int result) : result_(result) {}
    int StartCalculator() override {
        ++starts;
        return result_;
    }
    int starts = 0;

private:
    int result_;
};

// What a modal message box looked like when it showed.
struct SeenBox {
    // Stays false when no box appeared; the other fields then keep their defaults and mean
    // nothing.
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefaultAndEscape = false;
    bool modal = false;
};

// Watches for a modal message box while `command` runs, records it and
// closes it with `close`.
SeenBox RunWatchingForMessageBox(const std::function<void()>& command,
                                 const std::function<void(QMessageBox&)>& close) {
    SeenBox seen;
    // Can live on the stack, unlike a timer that must outlast its function, because `command` runs
    // to its end before this function returns.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer keeps ticking after the first find, so this guard stops a second record, with
        // its buttons listed twice, and a second close.
        if (!box || seen.shown) return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // The size is checked first, so front() is not reached on an empty list.
        seen.okIsDefaultAndEscape = box->buttons().size() == 1 &&
                                    box->defaultButton() == box->buttons().front() &&
                                    box->escapeButton() == box->buttons().front();
        seen.modal = box->isModal();
        close(*box);
    });
    poll.start(10);
    // Blocks while a box is up, and the timer fires inside that modal loop. Without a box it just
    // returns, leaving `seen` untouched.
    command();
    return seen;
}

// Taking the front button relies on the box having a single one, which the warning test checks.
void PressOk(QMessageBox& box) { QTest::mouseClick(box.buttons().front(), Qt::LeftButton); }

// An executable stand-in that records that it ran by creating `marker`.
void WriteStandIn(const QString& path, const QString& marker) {
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The single quotes keep a marker path with spaces in one piece for the shell.
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    // Closed before it can be run: this writes out the buffered text, and Linux refuses to execute
    // a file still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

}  // namespace

class CalculatorCommandTest : public QObject {
    Q_OBJECT
private slots:
    void warnsOnlyWhenTheLaunchFails_data();
    void warnsOnlyWhenTheLaunchFails();
    void warningClosesWithEnterEscAndOk_data();
    void warningClosesWithEnterEscAndOk();
    void realLauncherStartsTheFirstCalculatorOnThePath();
    void realLauncherFindsNothingOnUnsuitablePaths_data();
    void realLauncherFindsNothingOnUnsuitablePaths();
};

// The codes 30 and 31 stand on either side of the limit: 31 and above count as started, anything
// lower brings the warning.
void CalculatorCommandTest::warnsOnlyWhenTheLaunchFails_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("warns");
    QTest::newRow("started") << 32 << false;
    QTest::newRow("lowest success") << 31 << false;
    QTest::newRow("highest failure") << 30 << true;
    QTest::newRow("file not found") << 2 << true;
    QTest::newRow("out of resources") << 0 << true;
}

void CalculatorCommandTest::warnsOnlyWhenTheLaunchFails() {
    QFETCH(int, result);
    QFETCH(bool, warns);
    QWidget owner;
    owner.show();
    FixedLauncher launcher(result);
    const SeenBox seen =
        RunWatchingForMessageBox([&] { mevrano::CalculatorCommand(&owner, launcher); }, PressOk);
    // One command makes one attempt, whether or not it succeeds.
    QCOMPARE(launcher.starts, 1);
    QCOMPARE(seen.shown, warns);
    // Without a warning there is no recorded box to compare.
    if (!warns) return;
    QCOMPARE(seen.title, QString("Warning"));
    QCOMPARE(seen.text, QString("메모리가 부족하거나\n\n계산기파일이 없습니다.."));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(seen.okIsDefaultAndEscape);
    QVERIFY(seen.modal);
}

void CalculatorCommandTest::warningClosesWithEnterEscAndOk_data() {
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK click") << 0;
}

void CalculatorCommandTest::warningClosesWithEnterEscAndOk() {
    QFETCH(int, key);
    QWidget owner;
    owner.show();
    // Any code below 31 would do; it makes the warning appear so that there is something to close.
    FixedLauncher launcher(2);
    const SeenBox seen = RunWatchingForMessageBox(
        [&] { mevrano::CalculatorCommand(&owner, launcher); },
        [key](QMessageBox& box) {
            if (key == 0)
                PressOk(box);
            else
                QTest::keyClick(&box, Qt::Key(key));
        });
    // Reaching this line means the command's modal showing ended.
    QVERIFY(seen.shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void CalculatorCommandTest::realLauncherStartsTheFirstCalculatorOnThePath() {
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    // gnome-calculator in a later folder still comes before xcalc in an
    // earlier one: the list of calculators decides, then the path.
    const QString xcalcMarker = first.filePath("xcalc-ran");
    // Both markers lie in the first folder, but that has no bearing on the search, which looks for
    // the calculators' names.
    const QString gnomeMarker = first.filePath("gnome-calculator-ran");
    WriteStandIn(first.filePath("xcalc"), xcalcMarker);
    WriteStandIn(second.filePath("gnome-calculator"), gnomeMarker);

    PathCalculatorLauncher launcher(first.path() + ":" + second.path());
    // Here xcalc comes first on the path and gnome-calculator second, yet the latter is found.
    QCOMPARE(launcher.FindCalculator(), second.filePath("gnome-calculator"));
    QVERIFY(launcher.StartCalculator() >= mevrano::platform::kLaunchSucceeded);
    // The started process runs on its own, so its marker may appear after StartCalculator() has
    // returned; the check is repeated until it does or time runs out.
    QTRY_VERIFY(QFile::exists(gnomeMarker));
    QVERIFY(!QFile::exists(xcalcMarker));

    PathCalculatorLauncher onlyXcalc(first.path());
    QVERIFY(onlyXcalc.StartCalculator() >= mevrano::platform::kLaunchSucceeded);
    QTRY_VERIFY(QFile::exists(xcalcMarker));
}

void CalculatorCommandTest::realLauncherFindsNothingOnUnsuitablePaths_data() {
    QTest::addColumn<QString>("searchPath");  // "<dir>" stands for a folder of stand-ins
    QTest::newRow("empty path") << "";
    // Yields empty entries, which a shell would take for the current folder. That folder holds an
    // executable xcalc during the test, so such a reading would show up.
    QTest::newRow("only separators") << "::";
    QTest::newRow("folder without calculators") << "<empty>";
    QTest::newRow("calculator not executable") << "<plain>";
    QTest::newRow("relative entry, the current folder") << ".";
    QTest::newRow("relative entry, a subfolder") << "bin";
}

void CalculatorCommandTest::realLauncherFindsNothingOnUnsuitablePaths() {
    QFETCH(QString, searchPath);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("empty") && QDir(root.path()).mkpath("plain") &&
            QDir(root.path()).mkpath("bin"));
    const QString marker = root.filePath("ran");
    // Executable stand-ins in the current folder and in bin/, which the
    // relative entries name; a non-executable one in plain/.
    WriteStandIn(root.filePath("xcalc"), marker);
    WriteStandIn(root.filePath("bin/xcalc"), marker);
    // An empty file created without execute permission: the name matches, but it must not be
    // chosen.
    QFile plain(root.filePath("plain/xcalc"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    // The current folder belongs to the whole process. It is put back before the checks, because a
    // failed one returns at once and would leave later tests in a folder that is being removed.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    // The table is filled before the temporary folder exists, so its placeholders get their real
    // paths here.
    searchPath.replace("<empty>", root.filePath("empty")).replace("<plain>", root.filePath("plain"));
    PathCalculatorLauncher launcher(searchPath);
    const int result = launcher.StartCalculator();
    QDir::setCurrent(previous);

    QCOMPARE(result, mevrano::platform::kLaunchFileNotFound);
    QVERIFY(result < mevrano::platform::kLaunchSucceeded);
    QTest::qWait(50);
    QVERIFY(!QFile::exists(marker));
}

// Supplies main() with a QApplication, which the message boxes and the mouse and key events need.
QTEST_MAIN(CalculatorCommandTest)
#include "test_aux_calculator.moc"
