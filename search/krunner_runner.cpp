// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/krunner_runner.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

#include "search/dbus_boundary.h"
#include "search/search_service.h"

namespace mevrano {
namespace {

// Plasma's clipboard service. The runner host itself offers D-Bus runners
// no way to copy, so the copy action goes to it, and is offered only while
// it runs.
constexpr char kClipboardService[] = "org.kde.klipper";
constexpr char kClipboardPath[] = "/klipper";
constexpr char kClipboardInterface[] = "org.kde.klipper.klipper";

// Asks the bus on each call, so the answer follows the clipboard service as it starts and stops.
// Without a session bus the interface pointer is null, and a failed query reads as false; both
// count as not running.
bool ClipboardRuns() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QString::fromLatin1(kClipboardService)).value();
}

void Copy(const QString& text) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kClipboardService), QString::fromLatin1(kClipboardPath),
        QString::fromLatin1(kClipboardInterface), QStringLiteral("setClipboardContents"));
    call << text;
    // NoBlock sends the call without waiting for a reply, so a slow clipboard service cannot hold
    // up the runner, and a failed copy goes unnoticed here.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

}  // namespace

// The order of the fields is the wire format (sssida{sv}): reordering them changes the D-Bus
// signature, and the reading operator below must follow the same order.
QDBusArgument& operator<<(QDBusArgument& out, const RunnerMatch& match) {
    out.beginStructure();
    out << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RunnerMatch& match) {
    in.beginStructure();
    in >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    in.endStructure();
    return in;
}

// Written as (sss), with the same tie between order and signature as for a match.
QDBusArgument& operator<<(QDBusArgument& out, const RunnerAction& action) {
    out.beginStructure();
    out << action.id << action.text << action.iconName;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RunnerAction& action) {
    in.beginStructure();
    in >> action.id >> action.text >> action.iconName;
    in.endStructure();
    return in;
}

KRunnerRunner::KRunnerRunner(QObject* parent, SearchService& service)
    : QDBusAbstractAdaptor(parent), service_(service) {}

// Needed before the adaptor is exported, since Qt can marshal the slots' return types only once
// they are registered. The lists are types of their own, built on the operators of their elements.
void KRunnerRunner::RegisterTypes() {
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<RunnerMatches>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<RunnerActions>();
}

// The answers pass through the service, which remembers them by id; Run later gets only that id
// back.
RunnerMatches KRunnerRunner::Match(const QString& query) {
    return Answered(
        "Match",
        [&] {
            RunnerMatches matches;
            double relevance = 1.0;
            for (const LauncherAnswer& answer : service_.Answer(query)) {
                // The host sorts by relevance within a type: keep the
                // reader's order, best first.
                matches << RunnerMatch{FromUtf8(answer.id),
                                       FromUtf8(answer.title),
                                       QString::fromLatin1(kIconName),
                                       kExactMatch,
                                       relevance,
                                       {{QStringLiteral("subtext"), FromUtf8(answer.description)}}};
                // Three answers get 1.0, 0.99 and 0.98, so the first reading stays on top.
                relevance -= 0.01;
            }
            return matches;
        },
        RunnerMatches());
}

RunnerActions KRunnerRunner::Actions() {
    return Answered(
        "Actions",
        [&] {
            // Match and Run restart the idle timer through the service's own methods; nothing else
            // here would.
            service_.Touch();
            RunnerActions actions{
                {QString::fromLatin1(kOpenAction), QStringLiteral("Mevrano에서 열기"), QString::fromLatin1(kIconName)}};
            if (ClipboardRuns())
                actions << RunnerAction{QString::fromLatin1(kCopyAction), QStringLiteral("결과 복사"),
                                        QStringLiteral("edit-copy")};
            return actions;
        },
        RunnerActions());
}

// Only the copy action is told apart; any other action id, an empty one included, opens the
// window. This interface passes no timestamp, so the window starts with the default 0 and no
// startup id.
void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    Answered("Run", [&] {
        if (actionId == QLatin1String(kCopyAction)) {
            const std::optional<LauncherAnswer> answer = service_.Find(matchId);
            // An answer that is an error has an empty result; skipping it leaves the clipboard as
            // it was.
            if (answer && !answer->result.empty()) Copy(FromUtf8(answer->result));
            return;
        }
        // Enter on an answer, or the open action.
        service_.OpenWindow(matchId);
    });
}

}  // namespace mevrano
