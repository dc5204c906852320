// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/search_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <utility>

namespace mevrano {
namespace {

// A launcher asks again for every key typed; a few hundred answers cover
// any one search and keep the memory flat.
constexpr qsizetype kRecentLimit = 256;

}  // namespace

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

SearchService::SearchService(NumberMarks marks, int idleMilliseconds, QString windowProgram, QObject* parent)
    : QObject(parent), marks_(marks), windowProgram_(std::move(windowProgram)) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleMilliseconds);
    connect(&idleTimer_, &QTimer::timeout, this, &SearchService::idle);
    idleTimer_.start();
}

void SearchService::Touch() { idleTimer_.start(); }

std::vector<LauncherAnswer> SearchService::Answer(const QString& text) {
    Touch();
    // A UTF-8 text is never shorter than its UTF-16 count, so a text too
    // long here is too long as bytes too; it is not even converted.
    if (static_cast<std::size_t>(text.size()) > kQueryLimit) return {};
    const QByteArray bytes = text.toUtf8();
    std::vector<LauncherAnswer> answers = AnswerQuery(std::string_view(bytes.constData(), bytes.size()), marks_);
    Remember(answers);
    return answers;
}

std::vector<LauncherAnswer> SearchService::Answer(const QStringList& words) {
    qsizetype length = 0;
    for (const QString& word : words) {
        length += word.size() + 1;
        if (static_cast<std::size_t>(length) > kQueryLimit + 1) {
            Touch();
            return {};
        }
    }
    return Answer(words.join(QLatin1Char(' ')));
}

void SearchService::Remember(const std::vector<LauncherAnswer>& answers) {
    if (recent_.size() + static_cast<qsizetype>(answers.size()) > kRecentLimit) recent_.clear();
    for (const LauncherAnswer& answer : answers) recent_.insert(FromUtf8(answer.id), answer);
}

std::optional<LauncherAnswer> SearchService::Find(const QString& id) {
    Touch();
    if (const auto known = recent_.constFind(id); known != recent_.constEnd()) return *known;
    // Asked after the service restarted, or for an answer long gone.
    const QByteArray bytes = id.toUtf8();
    return AnswerForId(std::string_view(bytes.constData(), bytes.size()), marks_);
}

bool SearchService::OpenWindow(const QString& id, uint timestamp) {
    Touch();
    const QByteArray bytes = id.toUtf8();
    const std::optional<AnswerKey> key = ReadAnswerId(std::string_view(bytes.constData(), bytes.size()));
    if (!key) return false;
    return StartWindow(WindowArguments(*key), timestamp);
}

bool SearchService::OpenPlainWindow(uint timestamp) {
    Touch();
    return StartWindow({}, timestamp);
}

bool SearchService::StartWindow(const QStringList& arguments, uint timestamp) {
    // An argument list, never a command line: no shell reads the value.
    QProcess window;
    window.setProgram(windowProgram_);
    window.setArguments(arguments);
    window.setWorkingDirectory(QDir::homePath());
    if (timestamp != 0) {
        // The time of the user's click, for an X window manager's focus
        // rules: a window opened by the user's choice gets the focus.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("DESKTOP_STARTUP_ID"),
            QStringLiteral("mevrano-search-%1_TIME%2").arg(QCoreApplication::applicationPid()).arg(timestamp));
        window.setProcessEnvironment(environment);
    }
    return window.startDetached();
}

QString WindowProgramFrom(const QString& serviceFolder, const QString& relativePath) {
    const QFileInfo installed(QDir(serviceFolder).filePath(relativePath));
    if (installed.isFile() && installed.isExecutable()) return installed.canonicalFilePath();
    return QStringLiteral("mevrano");
}

QStringList WindowArguments(const AnswerKey& key) {
    // The category settles which reading the window opens where two list
    // units of the same names.
    QStringList arguments{QStringLiteral("--category"), QString::number(key.category), QStringLiteral("--query")};
    for (const std::string& word : WindowPhrase(key)) arguments << FromUtf8(word);
    return arguments;
}

}  // namespace mevrano
