// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A launcher's load on the search service, over the session bus it runs
// on: cold starts (bus activation to the first answer), then many queries
// as the hosts send them, phrases and texts that are not phrases, and the
// service's resident memory. Prints one Markdown table. Run it through
// bench/search_bus.sh, which gives it a private bus and an installed tree.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// These three come from the build as string literals, and the floor service derives its own name
// from the first, so both programs must be built with the same one.
const QString kName = QStringLiteral(MEVRANO_SEARCH_BUS_NAME);
const QString kGnomePath = QStringLiteral(MEVRANO_SEARCH_GNOME_PATH);
const QString kRunnerPath = QStringLiteral(MEVRANO_SEARCH_KRUNNER_PATH);

// The first entry is also the query of every cold start. With 8 entries, the default 300 rounds
// give 2400 timings in each phrase row.
const QStringList kPhrases = {
    QStringLiteral("1 inch to cm"),
    QStringLiteral("3평 m²"),
    QStringLiteral("350F to C"),
    QStringLiteral("100 lbs → kg"),
    QStringLiteral("10 인치를 센티미터로"),
    QStringLiteral("1 inch"),
    QStringLiteral("5분 초"),
    QStringLiteral("1 acre in m2"),
};
// Some begin with a number, as a phrase does, and the last is a single 5000-character word, so
// long input is timed too.
const QStringList kOthers = {
    QStringLiteral("firefox"),
    QStringLiteral("report-2026.pdf"),
    QStringLiteral("1 + 2"),
    QStringLiteral("terminal"),
    QStringLiteral("1 inch to kg"),
    QStringLiteral("2026 holidays"),
    QStringLiteral("libreoffice writer"),
    QString(5000, QLatin1Char('x')),
};

// Only builds the call; Timed sends it. Each element of the list becomes one D-Bus argument.
QDBusMessage Message(const QString& path, const QString& interface, const QString& method,
                     const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kName, path, interface, method);
    call.setArguments(arguments);
    return call;
}

QDBusMessage Match(const QString& text) {
    return Message(kRunnerPath, QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"), {text});
}

// The text goes as one argument, an array of words: "3평 m²" is sent as "3평" and "m²".
QDBusMessage InitialResultSet(const QString& text) {
    return Message(kGnomePath, QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetInitialResultSet"),
                   {text.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
}

// Takes the ids that a GetInitialResultSet reply returned, so it can only follow such a call.
QDBusMessage ResultMetas(const QStringList& ids) {
    return Message(kGnomePath, QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetResultMetas"),
                   {ids});
}

// Peer.Ping is a standard method that the D-Bus library answers by itself, so its time is the cost
// of the bus without any search.
QDBusMessage Ping() {
    return Message(kGnomePath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {});
}

// Milliseconds for one call and its answer.
double Timed(const QDBusMessage& call, QDBusMessage* reply = nullptr) {
    // When the service is not running, the bus starts it for this call, and that start falls
    // inside the measured time.
    const auto start = Clock::now();
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // An error or no answer within 10 s ends the whole run, so no row mixes failed calls with
    // answered ones.
    if (answer.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "call failed: %s\n", answer.errorMessage().toLocal8Bit().constData());
        std::exit(1);
    }
    if (reply) *reply = answer;
    return ms;
}

// Takes a copy to sort, and needs at least one value. Of 20 cold starts, p = 0.99 gives index 19,
// the slowest, so p99 equals the maximum there; of 300 pings it gives index 297, the 298th
// smallest.
double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()));
    return values[i];
}

// 0 means that nobody owns the name. The bus daemon answers both questions itself, so asking does
// not start the service.
uint ServicePid() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus->isServiceRegistered(kName).value() ? bus->servicePid(kName).value() : 0;
}

// Ends the running service and waits until the bus has let its name go.
void StopService() {
    // The return on 0 matters: kill with pid 0 would signal this program's own process group. The
    // wait at the end keeps the next call from reaching the old process, which would not be a cold
    // start.
    const uint pid = ServicePid();
    if (pid == 0) return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    while (ServicePid() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The resident and proportional memory of a process, in kB.
struct Memory {
    // -1 marks a figure that could not be read; the table then shows it as -0.0.
    long rss = -1;
    long pss = -1;
};

// The kernel's smaps_rollup file holds sums over all mappings of the process. Pss counts a shared
// page only in part, divided among the processes that map it.
Memory MemoryOf(uint pid) {
    Memory memory;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly)) return memory;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        // simplified() folds the padding, so "Rss:     9216 kB" splits into "Rss:", "9216" and
        // "kB".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        if (fields[0] == "Rss:") memory.rss = fields[1].toLong();
        if (fields[0] == "Pss:") memory.pss = fields[1].toLong();
    }
    return memory;
}

// The same for a bare Qt D-Bus service, started here and ended again.
Memory FloorMemory() {
    QProcess floor;
    floor.start(QStringLiteral(SEARCH_BUS_FLOOR), {});
    if (!floor.waitForStarted()) return {};
    const QString name = kName + QStringLiteral(".BenchFloor");
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // Gives the child about 5 s (1000 waits of 5 ms) to take its name, then goes on either way.
    for (int i = 0; i < 1000 && !bus->isServiceRegistered(name).value(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // One call is handled before measuring, so that the floor, like the real service, has done
    // some bus work.
    QDBusMessage ping = QDBusMessage::createMethodCall(
        name, QStringLiteral("/floor"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    QDBusConnection::sessionBus().call(ping);
    // The same pause as before the real service's readings, to keep the figures comparable.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Memory memory = MemoryOf(static_cast<uint>(floor.processId()));
    floor.terminate();
    floor.waitForFinished();
    return memory;
}

// The columns follow the header main prints. The goal is only shown, never checked against the
// timings.
void Row(const char* what, const std::vector<double>& ms, const char* goal) {
    std::printf("| %s | %zu | %.3f | %.3f | %.3f | %s |\n", what, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99),
                *std::max_element(ms.begin(), ms.end()), goal);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for a word that is no number; the lower bound of 1 keeps every sample
    // non-empty, as Percentile and max_element need.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int colds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    std::vector<double> cold;
    for (int i = 0; i < colds; ++i) {
        StopService();
        cold.push_back(Timed(Match(kPhrases[0])));
    }
    // A fresh process again, so that the first memory reading holds nothing left over from a cold
    // start's query.
    StopService();
    Timed(Ping());  // started, nothing asked yet
    // Kept for the reading after the rounds too, which compares one process with itself as long as
    // it stays up.
    const uint pid = ServicePid();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Memory started = MemoryOf(pid);

    std::vector<double> ping, runnerPhrase, runnerOther, gnomePhrase, gnomeOther, metas;
    // Every kind of call is made in each round, so a slow spell of the machine spreads over all
    // rows instead of spoiling one.
    for (int round = 0; round < rounds; ++round) {
        ping.push_back(Timed(Ping()));
        for (const QString& text : kPhrases) runnerPhrase.push_back(Timed(Match(text)));
        for (const QString& text : kOthers) runnerOther.push_back(Timed(Match(text)));
        for (const QString& text : kPhrases) {
            QDBusMessage reply;
            gnomePhrase.push_back(Timed(InitialResultSet(text), &reply));
            // The ids are the reply's first argument; a reply without one would give an empty
            // list.
            metas.push_back(Timed(ResultMetas(reply.arguments().value(0).toStringList())));
        }
        for (const QString& text : kOthers) gnomeOther.push_back(Timed(InitialResultSet(text)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Memory used = MemoryOf(pid);
    // Started only after the timed calls, so the extra process cannot disturb them.
    const Memory floor = FloorMemory();

    std::printf("| measure | calls | median ms | p99 ms | max ms | goal |\n");
    std::printf("|---|---|---|---|---|---|\n");
    Row("bus round trip (Peer.Ping, floor)", ping, "");
    Row("KRunner Match, phrase", runnerPhrase, "< 2 / < 5");
    Row("KRunner Match, not a phrase", runnerOther, "< 2 / < 5");
    Row("GNOME GetInitialResultSet, phrase", gnomePhrase, "< 2 / < 5");
    Row("GNOME GetInitialResultSet, not a phrase", gnomeOther, "< 2 / < 5");
    Row("GNOME GetResultMetas (all ids of a phrase)", metas, "< 2 / < 5");
    Row("cold start: activation to first answer", cold, "< 100");
    std::printf("\n| idle service | RSS MB | PSS MB | goal |\n|---|---|---|---|\n");
    // The kernel's figures are in kB: 9216 prints as 9.0.
    std::printf("| started, first query answered | %.1f | %.1f | RSS < 10 |\n", started.rss / 1024.0,
                started.pss / 1024.0);
    std::printf("| after %d rounds of queries | %.1f | %.1f | RSS < 10 |\n", rounds, used.rss / 1024.0,
                used.pss / 1024.0);
    std::printf("| floor: bare Qt D-Bus service | %.1f | %.1f | |\n", floor.rss / 1024.0, floor.pss / 1024.0);
    StopService();
    return 0;
}
