// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plasma's D-Bus runner interface, org.kde.krunner1.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace mevrano {

class SearchService;

// One answer: (sssida{sv}).
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RunnerMatches = QList<RunnerMatch>;

// One action offered beside every answer: (sss).
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};
using RunnerActions = QList<RunnerAction>;

QDBusArgument& operator<<(QDBusArgument& out, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& out, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, RunnerAction& action);

// The runner's match type for an exact answer.
inline constexpr int kExactMatch = 100;
inline constexpr char kOpenAction[] = "open";
inline constexpr char kCopyAction[] = "copy";

class KRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    KRunnerRunner(QObject* parent, SearchService& service);

    static void RegisterTypes();

public slots:
    RunnerMatches Match(const QString& query);
    RunnerActions Actions();
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchService& service_;
};

}  // namespace mevrano

Q_DECLARE_METATYPE(mevrano::RunnerMatch)
Q_DECLARE_METATYPE(mevrano::RunnerAction)
