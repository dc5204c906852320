// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mevrano-search: answers typed phrases in the desktop's own search, for
// GNOME Shell and for Plasma's KRunner. Started by the session bus on the
// first query; leaves by itself once nobody has asked for a while.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/number_marks.h"
#include "core/out_of_memory.h"
#include "search/gnome_search_provider.h"
#include "search/krunner_runner.h"
#include "search/search_service.h"

namespace {

constexpr double kDefaultIdleSeconds = 60;
// After giving up the name, calls already on their way still get answers.
constexpr int kDrainMilliseconds = 200;
// How often the service looks whether its bus is still there; Qt announces
// no lost connection.
constexpr int kBusCheckMilliseconds = 1000;

void PrintUsage() {
    std::printf(
        "Usage: mevrano-search [--help | --version]\n"
        "\n"
        "The search service of Mevrano, the unit converter (단위 환산기): answers\n"
        "phrases such as \"100 lbs to kg\" or \"3평 m²\" typed into GNOME Shell's search\n"
        "or Plasma's KRunner. The session bus starts it when needed; it leaves after\n"
        "%g seconds without queries (MEVRANO_SEARCH_IDLE_SECONDS sets another time).\n",
        kDefaultIdleSeconds);
}

// The idle time: the environment's setting when it is a sensible number of
// seconds, otherwise the default.
int IdleMilliseconds() {
    double seconds = kDefaultIdleSeconds;
    const QByteArray setting = qgetenv("MEVRANO_SEARCH_IDLE_SECONDS");
    if (!setting.isEmpty()) {
        bool ok = false;
        const double asked = setting.toDouble(&ok);
        if (ok && std::isfinite(asked) && asked > 0 && asked <= 86400) seconds = asked;
    }
    return static_cast<int>(std::lround(seconds * 1000));
}

int RunService(int argc, char* argv[]) {
    using namespace mevrano;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("mevrano-search %s\n", MEVRANO_VERSION);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "mevrano-search: no session bus: %s\n",
                     bus.lastError().message().toLocal8Bit().constData());
        return 1;
    }

    SearchService service(
        LoadNumberMarks(), IdleMilliseconds(),
        WindowProgramFrom(QCoreApplication::applicationDirPath(), QStringLiteral(MEVRANO_WINDOW_FROM_SEARCH)));
    GnomeSearchProvider::RegisterTypes();
    KRunnerRunner::RegisterTypes();
    QObject gnomeObject, runnerObject;
    new GnomeSearchProvider(&gnomeObject, service);
    new KRunnerRunner(&runnerObject, service);
    // The objects are in place before the name is taken, so the call that
    // started the service finds them.
    if (!bus.registerObject(QString::fromLatin1(kGnomeObjectPath), &gnomeObject, QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QString::fromLatin1(kKRunnerObjectPath), &runnerObject, QDBusConnection::ExportAdaptors)) {
        std::fprintf(stderr, "mevrano-search: cannot export the search objects\n");
        return 1;
    }
    const QString name = QString::fromLatin1(kSearchBusName);
    const auto taken = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    // Another instance already answers: nothing to do.
    if (!taken.isValid() || taken.value() != QDBusConnectionInterface::ServiceRegistered) return 0;

    QObject::connect(&service, &SearchService::idle, &app, [&] {
        // Once the name is free the bus starts a new instance for the next
        // query; what was sent to this one meanwhile is still answered.
        bus.unregisterService(name);
        QTimer::singleShot(kDrainMilliseconds, &app, &QCoreApplication::quit);
    });
    // The session ended (the bus went away): nobody can ask any more.
    QTimer busCheck;
    QObject::connect(&busCheck, &QTimer::timeout, &app, [&] {
        if (!bus.isConnected()) QCoreApplication::quit();
    });
    busCheck.start(kBusCheckMilliseconds);
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    return mevrano::RunEndingOnOutOfMemory("mevrano-search", [&] { return RunService(argc, argv); });
}
