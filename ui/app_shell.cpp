// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app_shell.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "core/catalogue.h"
#include "core/number_marks.h"
#include "core/text/quoted.h"

namespace mevrano {

QString ApplicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty()) return QStringLiteral("Mevrano");
    // The first character stays as it is; the rest is lowered: "MEVRANO.EXE"
    // gives "Mevrano", "mevrano" stays "mevrano".
    return stem.left(1) + stem.mid(1).toLower();
}

QString HelpFilePath(const QString& executableDir, const QString& buildOutputDir, const QString& buildTreeHelpFile,
                     const QString& installedHelpFromBinDir) {
    // Compared as canonical paths, so links to either folder do not matter.
    // Only the build's own output folder counts: an install prefix inside
    // the build tree is an installed tree.
    const QString dir = QFileInfo(executableDir).canonicalFilePath();
    const QString built = QFileInfo(buildOutputDir).canonicalFilePath();
    if (!built.isEmpty() && dir == built) return buildTreeHelpFile;
    const QString base = dir.isEmpty() ? executableDir : dir;
    return QDir::cleanPath(QDir(base).filePath(installedHelpFromBinDir));
}

namespace {

bool IsOption(const QString& word) {
    if (!word.startsWith(QLatin1Char('-')) || word.size() == 1) return word == QStringLiteral("-");
    const QChar next = word.at(1);
    return !next.isDigit() && next != QLatin1Char('.');
}

}  // namespace

const QString kCategoryOption = QStringLiteral("--category");

QString PhraseFromArguments(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--query") || arguments[i] == QStringLiteral("-q"))
            return arguments.mid(i + 1).join(QLatin1Char(' '));
    }
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == kCategoryOption)
            ++i;  // its code is no word of the phrase
        else if (!IsOption(arguments[i]))
            words << arguments[i];
    }
    return words.join(QLatin1Char(' '));
}

int PhraseCategoryFromArguments(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(kCategoryOption);
    if (at < 0 || at + 1 >= arguments.size()) return 0;
    bool number = false;
    const int code = arguments[at + 1].toInt(&number);
    return number && code >= 1 && code <= kCategoryCount ? code : 0;
}

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void ReportNoDisplay(const QString& why) {
    std::fprintf(stderr,
                 "mevrano: no display to open the window on (%s).\nStart it from a desktop "
                 "session, or set QT_QPA_PLATFORM.\n",
                 why.toLocal8Bit().constData());
    std::fflush(stderr);
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// The display settings Qt tried, for the report.
QString DisplaySettings() {
    QStringList settings;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            settings << QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
    return QStringLiteral("cannot connect to ") + settings.join(QStringLiteral(", "));
}

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QString::fromLatin1(context.category), text});
        return;
    }
    ReportNoDisplay(DisplaySettings());
    // Half-built Qt state must not run its destructors.
    std::_Exit(1);
}

}  // namespace

DisplayFailureExit::DisplayFailureExit() { previousHandler = qInstallMessageHandler(ExitOnFatal); }

DisplayFailureExit::~DisplayFailureExit() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QByteArray category = message.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QWidget* const wasActive = QApplication::activeWindow();
    // The text may hold whatever the user typed: never read it as markup,
    // and show what would hide or turn around its words as escapes.
    const QString shown = QString::fromStdString(EscapedForDisplay(text.toStdString()));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (wasActive) wasActive->activateWindow();
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Qt forwards the announcement to every widget as well; reloading once
    // per announcement is enough.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) marks_ = LoadNumberMarks();
    return QObject::eventFilter(watched, event);
}

}  // namespace mevrano
