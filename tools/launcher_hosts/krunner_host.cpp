// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KRunner's own runner manager, without its window: loads the D-Bus runners
// it finds in the data folders, asks them for each query given and prints
// what a Plasma user would see, one match a line:
//   MATCH<TAB>query<TAB>text<TAB>subtext<TAB>type<TAB>relevance<TAB>actions
// With --run N it also runs the last query's Nth match (0 = the best), as
// Enter does, and with --action ID that action of it.
#include <KPluginMetaData>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>
#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <functional>

int main(int argc, char* argv[]) {
    // Runner actions are widget actions in KF5: a widget application, offscreen.
    QApplication app(argc, argv);
    QStringList queries = app.arguments().mid(1);
    QString runner = QStringLiteral("io.github.mevrano.Mevrano.SearchProvider");
    int runIndex = -1;
    QString action;
    for (int i = 0; i + 1 < queries.size();) {
        if (queries[i] == QLatin1String("--runner"))
            runner = queries[i + 1];
        else if (queries[i] == QLatin1String("--run"))
            runIndex = queries[i + 1].toInt();
        else if (queries[i] == QLatin1String("--action"))
            action = queries[i + 1];
        else {
            ++i;
            continue;
        }
        queries.erase(queries.begin() + i, queries.begin() + i + 2);
    }

    Plasma::RunnerManager manager;
    bool found = false;
    for (const KPluginMetaData& data : manager.runnerMetaDataList()) {
        if (data.pluginId() == runner) found = true;
    }
    std::printf("RUNNER\t%s\t%s\n", qPrintable(runner), found ? "found" : "missing");
    if (!found) return 2;
    manager.setAllowedRunners({runner});

    int next = 0;
    std::function<void()> ask = [&] {
        if (next >= queries.size()) {
            // Let a run's D-Bus call leave before the program does.
            QTimer::singleShot(500, &app, &QApplication::quit);
            return;
        }
        manager.setupMatchSession();
        manager.launchQuery(queries[next]);
    };
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &app, [&] {
        const QList<Plasma::QueryMatch> matches = manager.matches();
        for (const Plasma::QueryMatch& match : matches) {
            QStringList actions;
            for (QAction* a : manager.actionsForMatch(match)) actions << a->text();
            std::printf("MATCH\t%s\t%s\t%s\t%d\t%.2f\t%s\n", qPrintable(queries[next]), qPrintable(match.text()),
                        qPrintable(match.subtext()), int(match.type()), match.relevance(),
                        qPrintable(actions.join(QLatin1Char('|'))));
        }
        if (matches.isEmpty()) std::printf("NONE\t%s\n", qPrintable(queries[next]));
        if (next == queries.size() - 1 && runIndex >= 0 && runIndex < matches.size()) {
            Plasma::QueryMatch match = matches[runIndex];
            for (QAction* a : manager.actionsForMatch(match))
                if (a->data().toString() == action || a->text() == action) match.setSelectedAction(a);
            manager.run(match);
            std::printf("RUN\t%s\t%s\n", qPrintable(match.text()), qPrintable(action));
        }
        std::fflush(stdout);
        manager.matchSessionComplete();
        ++next;
        QTimer::singleShot(0, &app, ask);
    });
    QTimer::singleShot(0, &app, ask);
    // A host that never answers is a failure, not a hang.
    QTimer::singleShot(30000, &app, [] {
        std::printf("TIMEOUT\n");
        std::exit(3);
    });
    return app.exec();
}
