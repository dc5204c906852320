// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the search service's memory: a Qt D-Bus service
// that owns a name and answers nothing of its own. search_bus_client
// measures it beside the real one.
#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QObject object;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/floor"), &object) ||
        !bus.registerService(QStringLiteral(MEVRANO_SEARCH_BUS_NAME ".BenchFloor")))
        return 1;
    return QCoreApplication::exec();
}
