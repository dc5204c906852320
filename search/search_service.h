// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state both launcher interfaces share: the number marks, the answers
// lately given, the idle timer that ends the service, and the window.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "core/number_marks.h"
#include "search/launcher_answers.h"

namespace mevrano {

// The well-known name, the object paths and the icon, all derived from the
// application ID.
inline constexpr char kSearchBusName[] = MEVRANO_SEARCH_BUS_NAME;
inline constexpr char kGnomeObjectPath[] = MEVRANO_SEARCH_GNOME_PATH;
inline constexpr char kKRunnerObjectPath[] = MEVRANO_SEARCH_KRUNNER_PATH;
inline constexpr char kIconName[] = MEVRANO_APP_ID;

class SearchService : public QObject {
    Q_OBJECT

public:
    // windowProgram: the program to start for an opened answer.
    SearchService(NumberMarks marks, int idleMilliseconds, QString windowProgram, QObject* parent = nullptr);

    // Answers for what the user typed; an empty list for anything that is
    // not a phrase. Each call counts as activity.
    std::vector<LauncherAnswer> Answer(const QString& text);
    // The same for the words GNOME sends, joined by blanks; the length is
    // checked before anything is joined.
    std::vector<LauncherAnswer> Answer(const QStringList& words);

    // An answer given lately, or worked out again from its id.
    std::optional<LauncherAnswer> Find(const QString& id);

    // Starts the window on the conversion the id names. False when the id
    // names none or the program cannot start. `timestamp`: the time of the
    // user's choice, as the launcher gives it, or 0.
    bool OpenWindow(const QString& id, uint timestamp = 0);
    // Starts the window as its menu entry does.
    bool OpenPlainWindow(uint timestamp = 0);

    // Every call from a launcher keeps the service alive a while longer.
    void Touch();

signals:
    // No call for the idle time: the service should leave.
    void idle();

private:
    void Remember(const std::vector<LauncherAnswer>& answers);
    bool StartWindow(const QStringList& arguments, uint timestamp);

    NumberMarks marks_;
    QString windowProgram_;
    QTimer idleTimer_;
    QHash<QString, LauncherAnswer> recent_;
};

// UTF-8 text from the core as Qt's.
QString FromUtf8(const std::string& text);

// The window program: at `relativePath` from the service's folder when it
// is there (an installed tree), otherwise found on PATH.
QString WindowProgramFrom(const QString& serviceFolder, const QString& relativePath);

// The arguments that open the window on one conversion.
QStringList WindowArguments(const AnswerKey& key);

}  // namespace mevrano
