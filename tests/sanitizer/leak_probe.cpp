// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaks on purpose, from the places our code runs: straight from main, from
// a Qt event loop's callback and from a thread of its own. The sanitizer
// run must report each, whatever its suppressions say about system
// libraries, since all three stacks pass through libc, and the others
// through Qt, GLib and libstdc++ as well.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Written and then dropped, so the allocation is neither optimised away
// nor still reachable at exit.
void* volatile g_sink = nullptr;

[[gnu::noinline]] void LeakOnPurpose() {
    g_sink = new char[77];
    g_sink = nullptr;
}

[[gnu::noinline]] void LeakOnPurposeFromEventLoop(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        LeakOnPurpose();
        QCoreApplication::quit();
    });
    app.exec();
}

[[gnu::noinline]] void LeakOnPurposeFromThread() {
    std::thread worker(LeakOnPurpose);
    worker.join();
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* where = argc > 1 ? argv[1] : "";
    if (std::strcmp(where, "main") == 0) {
        LeakOnPurpose();
    } else if (std::strcmp(where, "event-loop") == 0) {
        LeakOnPurposeFromEventLoop(argc, argv);
    } else if (std::strcmp(where, "thread") == 0) {
        LeakOnPurposeFromThread();
    } else {
        std::fprintf(stderr, "usage: leak_probe main|event-loop|thread\n");
        return 2;
    }
    return 0;
}
