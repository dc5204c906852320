// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed search service on a real session bus, as the launchers use
// it: started by the bus from its installed service file, every method of
// both interfaces called, hostile queries sent. run_on_session_bus.sh gives
// this test a private bus whose data folders hold the installed tree.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include "search/launcher_answers.h"
#include "search/search_service.h"

namespace mevrano {
namespace {

// Acts as a launcher would: it calls the service over D-Bus, unpacks the raw replies and holds
// them against what AnswerQuery gives in this process. Call sends a request, the Read functions
// take the reply apart, and queryTable gives the same phrases to the GNOME and the KRunner tests.
// The first test has the bus start the service, and later ones talk to that same process.
// Comparing OwnerPid before and after a test shows whether the service survived, since the bus
// would quietly start a new one after a crash.
const QString kName = QStringLiteral(MEVRANO_SEARCH_BUS_NAME);
const QString kGnomePath = QStringLiteral(MEVRANO_SEARCH_GNOME_PATH);
const QString kGnomeInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kRunnerPath = QStringLiteral(MEVRANO_SEARCH_KRUNNER_PATH);
const QString kRunnerInterface = QStringLiteral("org.kde.krunner1");

// Each element of `arguments` becomes one D-Bus argument, so a QStringList inside the braces
// travels as a single string array. A failed call or one that takes over 10 seconds comes back as
// an error message, which is why the tests look at the reply's type or signature. Calling a name
// nobody owns makes the bus start its service.
QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kName, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

// Gives 0 while nobody owns the name. The question goes to the bus itself, so asking does not
// start the service.
uint OwnerPid() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(kName).value()) return 0;
    return bus->servicePid(kName).value();
}

// What the reader says for the text, as the service should pass it on.
std::vector<LauncherAnswer> Expected(const QString& text) {
    // The UTF-8 bytes need a variable of their own, because the string_view passed on points into
    // them.
    const QByteArray bytes = text.toUtf8();
    return AnswerQuery(std::string_view(bytes.constData(), bytes.size()), {});
}

// The members follow the wire order of one match, sssida{sv}: three strings, an integer, a double
// and a property map.
struct RunnerMatch {
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// The reply's one array, each element read by `readOne`: the hosts' own
// view of the wire format, independent of the service's code.
template <class Item, class ReadOne>
QList<Item> ReadArray(const QDBusMessage& reply, ReadOne readOne) {
    QList<Item> items;
    // QtDBus hands over an array of structures still packed, as a QDBusArgument, which is then
    // read element by element.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) items << readOne(list);
    list.endArray();
    return items;
}

// Fields are read by position, so the order here must stay that of the signature runnerMatch
// checks.
QList<RunnerMatch> ReadMatches(const QDBusMessage& reply) {
    return ReadArray<RunnerMatch>(reply, [](const QDBusArgument& in) {
        RunnerMatch match;
        // The const reference selects the overload that reads; on a non-const QDBusArgument,
        // beginStructure would start writing one.
        in.beginStructure();
        in >> match.id >> match.text >> match.icon >> match.type >> match.relevance >>
            match.properties;
        in.endStructure();
        return match;
    });
}

// Flattens an action to id, text and icon, so index 0 of an inner list is the action's id.
QList<QStringList> ReadActions(const QDBusMessage& reply) {
    return ReadArray<QStringList>(reply, [](const QDBusArgument& in) {
        QString id, text, icon;
        in.beginStructure();
        in >> id >> text >> icon;
        in.endStructure();
        return QStringList{id, text, icon};
    });
}

// QtDBus reads a string-to-variant map by itself, so no structure is opened around it.
QList<QVariantMap> ReadMetas(const QDBusMessage& reply) {
    return ReadArray<QVariantMap>(reply, [](const QDBusArgument& in) {
        QVariantMap meta;
        in >> meta;
        return meta;
    });
}

// Plasma's clipboard as the runner's copy action reaches it: a stand-in
// service under the same name on the same bus.
class Clipboard : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")

public:
    // Collects every text received, so an unwanted second copy would show up in the comparison as
    // well.
    QStringList copied;

public slots:
    // The object is registered with ExportScriptableSlots, so without Q_SCRIPTABLE this slot would
    // not be reachable from the bus.
    Q_SCRIPTABLE void setClipboardContents(const QString& text) { copied << text; }
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each one from the
// slot of the same name ending in _data, if there is one. The activation test has to stay first,
// since it demands that nobody owns the name yet.
class SearchBusTest : public QObject {
    Q_OBJECT

private slots:
    void activatedFromTheInstalledServiceFile();
    void gnomeSearch_data();
    void gnomeSearch();
    void gnomeSubsearchReadsTheNewWords();
    void gnomeMetasForUnknownIds();
    void runnerMatch_data();
    void runnerMatch();
    void runnerActionsOfferCopyOnlyWithAClipboard();
    void openingCallsAnswer();
    void hostileQueriesLeaveTheServiceAnswering();
    void secondInstanceLeavesQuietly();
    void leavesWhenIdle();

private:
    // Kept out of the slots so that Qt Test does not take it for a test; the two _data slots call
    // it.
    void queryTable();
};

void SearchBusTest::activatedFromTheInstalledServiceFile() {
    const QString prefix = qEnvironmentVariable("MEVRANO_TEST_PREFIX");
    QVERIFY2(!prefix.isEmpty(), "run through run_on_session_bus.sh");
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // With the service already running, the call below would prove nothing about activation.
    QCOMPARE(OwnerPid(), 0u);
    QVERIFY(bus->activatableServiceNames().value().contains(kName));
    // This call is what starts the service; its content matters little beyond being a valid query.
    const QDBusMessage reply =
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"),
             {QStringList{QStringLiteral("1"), QStringLiteral("inch")}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const uint pid = OwnerPid();
    QVERIFY(pid != 0);
    // The process behind the name must run the installed program, not another copy the bus
    // happened to find. Canonical paths resolve the /proc link and any links within the prefix.
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
             QFileInfo(prefix + QStringLiteral("/libexec/mevrano-search")).canonicalFilePath());
}

// The phrases both launchers are asked for. `words` is how GNOME splits the
// text; `answers` whether any answer is due. A `first` row names the best
// answer exactly.
void SearchBusTest::queryTable() {
    // An empty `first` leaves the exact text unchecked; such a row still has its ids, titles and
    // descriptions compared with the reader's.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answers");  // "yes", "no", or "any" (the reader's call)
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("subtext");
    QTest::newRow("English") << "1 inch to cm"
                             << "yes"
                             << "2.54 cm"
                             << "1 inch = 2.54 cm · 길이";
    QTest::newRow("Korean") << "3평 m²"
                            << "yes"
                            << "9.917355 m²"
                            << "3 평 = 9.917355 m² · 면적";
    QTest::newRow("Korean particles") << "10 인치를 센티미터로"
                                      << "yes"
                                      << "25.4 cm"
                                      << "10 inch = 25.4 cm · 길이";
    // (350 - 32) * 5 / 9 = 176.6667.
    QTest::newRow("temperature") << "350F to C"
                                 << "yes"
                                 << "176.6667 섭씨[C]"
                                 << "350 화씨[F] = 176.6667 섭씨[C] · 온도";
    QTest::newRow("no target") << "1 inch"
                               << "yes"
                               << ""
                               << "";
    // 분 and 초 are units of time and of angle, so the row does not pin which reading comes first.
    QTest::newRow("ambiguous") << "5분 초"
                               << "yes"
                               << ""
                               << "";
    // An answer is still due: the result, 2.54E4937, is beyond the extended range, and a
    // conversion that fails is presented with its error as the title.
    QTest::newRow("value out of range") << "1E4930 inch to nm"
                                        << "yes"
                                        << ""
                                        << "";
    // 근 counts as 600 gram here, so two make 1200; the next row names a fruit, for which one 근 is
    // 400 gram.
    QTest::newRow("Korean number word") << "두 근은 몇 그램"
                                        << "yes"
                                        << "1200 gram"
                                        << "2 근 = 1200 gram · 질량";
    QTest::newRow("unit the lists lack") << "사과 한 근은 몇 그램"
                                         << "yes"
                                         << "400 gram"
                                         << "사과 1 근(과일·채소 400 g) = 400 gram · 질량";
    QTest::newRow("English question") << "how many feet in a yard"
                                      << "yes"
                                      << "3 feet"
                                      << "1 yard = 3 feet · 길이";
    QTest::newRow("fraction") << "¾ inch to cm"
                              << "yes"
                              << "1.905 cm"
                              << "0.75 inch = 1.905 cm · 길이";
    // Digits and letters are the full-width forms, which must read as their ASCII counterparts.
    QTest::newRow("full-width") << "１２ｃｍ ｔｏ ｍｍ"
                                << "yes"
                                << "120 mm"
                                << "12 cm = 120 mm · 길이";
    QTest::newRow("sentence") << "open the pod bay doors"
                              << "no"
                              << ""
                              << "";
    QTest::newRow("app name") << "firefox"
                              << "no"
                              << ""
                              << "";
    QTest::newRow("file name") << "report-2026.pdf"
                               << "no"
                               << ""
                               << "";
    QTest::newRow("sum") << "1 + 2"
                         << "no"
                         << ""
                         << "";
    QTest::newRow("units of two kinds") << "1 inch to kg"
                                        << "no"
                                        << ""
                                        << "";
    // Starts like a valid phrase, but what follows the unit must keep the whole text from being
    // answered.
    QTest::newRow("shell text") << "1 inch; rm -rf ~ $(reboot) `id`"
                                << "no"
                                << ""
                                << "";
    QTest::newRow("very long") << "1 inch to cm " + QString(100000, QLatin1Char('m')) << "no"
                               << ""
                               << "";
    // Control characters, a replacement character and a right-to-left override. The row does not
    // say whether an answer is due, only that the service and the reader must agree on it.
    QTest::newRow("binary") << QString::fromUtf8("1\x01\x02\x7f inch \xef\xbf\xbd\xe2\x80\xae cm")
                            << "any"
                            << ""
                            << "";
}

void SearchBusTest::gnomeSearch_data() { queryTable(); }

void SearchBusTest::gnomeSearch() {
    QFETCH(QString, text);
    QFETCH(QString, answers);
    QFETCH(QString, first);
    QFETCH(QString, subtext);
    // GNOME sends words, not the typed text. The expectation below is built from the same words
    // joined by single spaces, so both sides start from the same input.
    const QStringList terms = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QDBusMessage reply =
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"), {terms});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // An empty result must still be an array of strings, so the signature is checked before any
    // content.
    QCOMPARE(reply.signature(), QStringLiteral("as"));
    const QStringList ids = reply.arguments().value(0).toStringList();
    const std::vector<LauncherAnswer> expected = Expected(terms.join(QLatin1Char(' ')));
    // Expected uses the same reader as the service, so a phrase both fail to read would compare as
    // equal. The table's own yes or no catches that.
    if (answers != QLatin1String("any")) QCOMPARE(!ids.isEmpty(), answers == QLatin1String("yes"));
    QCOMPARE(ids.size(), qsizetype(expected.size()));
    // Compared by index: the order of the reader's answers is part of what is promised.
    for (qsizetype i = 0; i < ids.size(); ++i) QCOMPARE(ids[i], FromUtf8(expected[i].id));
    // Without ids there are no metas to ask for, and metas[0] further down would not exist.
    if (ids.isEmpty()) return;

    const QDBusMessage metaReply =
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetResultMetas"), {ids});
    QCOMPARE(metaReply.signature(), QStringLiteral("aa{sv}"));
    const QList<QVariantMap> metas = ReadMetas(metaReply);
    QCOMPARE(metas.size(), ids.size());
    for (qsizetype i = 0; i < metas.size(); ++i) {
        // The metas have to come back in the order of the ids that were sent.
        QCOMPARE(metas[i].value(QStringLiteral("id")).toString(), ids[i]);
        QCOMPARE(metas[i].value(QStringLiteral("name")).toString(), FromUtf8(expected[i].title));
        QCOMPARE(metas[i].value(QStringLiteral("description")).toString(),
                 FromUtf8(expected[i].description));
        QCOMPARE(metas[i].value(QStringLiteral("gicon")).toString(),
                 QStringLiteral(MEVRANO_APP_ID));
        // The clipboard gets the bare number: for 1 inch to cm the name is 2.54 cm and this text
        // 2.54.
        QCOMPARE(metas[i].value(QStringLiteral("clipboardText")).toString(),
                 FromUtf8(expected[i].result));
    }
    // Fixed texts from the table, independent of the reader, so a wrong conversion shared by both
    // sides is noticed.
    if (!first.isEmpty()) {
        QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), first);
        QCOMPARE(metas[0].value(QStringLiteral("description")).toString(), subtext);
    }
}

void SearchBusTest::gnomeSubsearchReadsTheNewWords() {
    // Typing on from "1 in" to "1 inch to cm": the new words decide.
    const QDBusMessage partial =
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"),
             {QStringList{QStringLiteral("1"), QStringLiteral("in")}});
    // The earlier ids are sent along as the shell would do it. They belong to "1 in", so a service
    // that merely filtered them could miss the answer the longer text asks for.
    const QStringList previous = partial.arguments().value(0).toStringList();
    const QStringList terms{QStringLiteral("1"), QStringLiteral("inch"), QStringLiteral("to"),
                            QStringLiteral("cm")};
    const QDBusMessage reply = Call(kGnomePath, kGnomeInterface,
                                    QStringLiteral("GetSubsearchResultSet"), {previous, terms});
    QCOMPARE(reply.signature(), QStringLiteral("as"));
    QStringList expected;
    for (const LauncherAnswer& answer : Expected(QStringLiteral("1 inch to cm")))
        expected << FromUtf8(answer.id);
    // Two empty lists would compare as equal, so the expectation must hold something first.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(reply.arguments().value(0).toStringList(), expected);
}

void SearchBusTest::gnomeMetasForUnknownIds() {
    // Ids of answers the service never gave (it may have restarted since)
    // are worked out again; ids that name nothing are left out.
    const QStringList ids{QStringLiteral("1:6:3:1"), QStringLiteral("nonsense"),
                          QStringLiteral("99:0:0:1"), QString(5000, QLatin1Char('x'))};
    const QList<QVariantMap> metas =
        ReadMetas(Call(kGnomePath, kGnomeInterface, QStringLiteral("GetResultMetas"), {ids}));
    // Of the four ids just the first names a conversion: category 1, unit 6 to unit 3, value 1.
    // One id has no such form, one names a category that does not exist, and one is simply too
    // long.
    QCOMPARE(metas.size(), 1);
    QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), QStringLiteral("2.54 cm"));
}

void SearchBusTest::runnerMatch_data() { queryTable(); }

void SearchBusTest::runnerMatch() {
    QFETCH(QString, text);
    QFETCH(QString, answers);
    QFETCH(QString, first);
    QFETCH(QString, subtext);
    // KRunner passes the text as typed, so here it goes unsplit and the expectation is built from
    // it unchanged.
    const QDBusMessage reply = Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"), {text});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(reply.signature(), QStringLiteral("a(sssida{sv})"));
    const QList<RunnerMatch> matches = ReadMatches(reply);
    const std::vector<LauncherAnswer> expected = Expected(text);
    // As in gnomeSearch, the table decides whether an answer is due, since service and expectation
    // share one reader.
    if (answers != QLatin1String("any"))
        QCOMPARE(!matches.isEmpty(), answers == QLatin1String("yes"));
    QCOMPARE(matches.size(), qsizetype(expected.size()));
    for (qsizetype i = 0; i < matches.size(); ++i) {
        QCOMPARE(matches[i].id, FromUtf8(expected[i].id));
        QCOMPARE(matches[i].text, FromUtf8(expected[i].title));
        QCOMPARE(matches[i].properties.value(QStringLiteral("subtext")).toString(),
                 FromUtf8(expected[i].description));
        QCOMPARE(matches[i].icon, QStringLiteral(MEVRANO_APP_ID));
        QCOMPARE(matches[i].type, 100);  // an exact answer
        QVERIFY(matches[i].relevance > 0 && matches[i].relevance <= 1);
        // Relevance must fall strictly from match to match: KRunner sorts by it, and equal values
        // would leave the reader's order to chance.
        if (i > 0) QVERIFY(matches[i].relevance < matches[i - 1].relevance);
    }
    if (!first.isEmpty()) {
        QCOMPARE(matches[0].text, first);
        QCOMPARE(matches[0].properties.value(QStringLiteral("subtext")).toString(), subtext);
    }
}

void SearchBusTest::runnerActionsOfferCopyOnlyWithAClipboard() {
    const QDBusMessage reply = Call(kRunnerPath, kRunnerInterface, QStringLiteral("Actions"));
    QCOMPARE(reply.signature(), QStringLiteral("a(sss)"));
    QList<QStringList> actions = ReadActions(reply);
    // Nothing owns the clipboard's name on the private bus yet, so opening is the one action on
    // offer.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0][0], QStringLiteral("open"));

    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("clipboard"));
    Clipboard clipboard;
    // The object goes up before the name is taken, so whoever sees the name can already reach the
    // slot.
    QVERIFY(bus.registerObject(QStringLiteral("/klipper"), &clipboard,
                               QDBusConnection::ExportScriptableSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.kde.klipper")));
    // The service has been running all along, so it must look for the clipboard again instead of
    // keeping its first finding.
    actions = ReadActions(Call(kRunnerPath, kRunnerInterface, QStringLiteral("Actions")));
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[1][0], QStringLiteral("copy"));

    const QList<RunnerMatch> matches = ReadMatches(Call(
        kRunnerPath, kRunnerInterface, QStringLiteral("Match"), {QStringLiteral("1 inch to cm")}));
    QVERIFY(!matches.isEmpty());
    // The match id goes back exactly as it was received, together with the action's id, as KRunner
    // does when an action is chosen.
    QCOMPARE(Call(kRunnerPath, kRunnerInterface, QStringLiteral("Run"),
                  {matches[0].id, QStringLiteral("copy")})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(clipboard.copied, QStringList{QStringLiteral("2.54")});
    // Gives the name back, so the tests that follow meet a bus without a clipboard again.
    bus.unregisterService(QStringLiteral("org.kde.klipper"));
    QDBusConnection::disconnectFromBus(QStringLiteral("clipboard"));
}

void SearchBusTest::openingCallsAnswer() {
    // No display here: the window program starts and leaves at once. What
    // matters is that every call is answered and the service stays.
    const uint pid = OwnerPid();
    QVERIFY(pid != 0);
    const QStringList terms{QStringLiteral("1"), QStringLiteral("inch")};
    // Valid ids, ids that name nothing, and a search text that is no phrase. In the second call
    // everything after the third colon is the value, shell syntax included. The timestamps are
    // written 0u because the method takes an unsigned integer, and D-Bus tells the two types
    // apart.
    const QList<QDBusMessage> replies = {
        Call(kGnomePath, kGnomeInterface, QStringLiteral("ActivateResult"),
             {QStringLiteral("1:6:3:1"), terms, 0u}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("ActivateResult"),
             {QStringLiteral("1:6:3:1; touch /tmp/x"), terms, 0u}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("ActivateResult"),
             {QStringLiteral("bogus"), terms, 0u}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("LaunchSearch"), {terms, 0u}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("LaunchSearch"),
             {QStringList{QStringLiteral("firefox")}, 0u}),
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Run"),
             {QStringLiteral("1:6:3:1"), QString()}),
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Run"),
             {QStringLiteral("1:6:3:1"), QStringLiteral("open")}),
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Run"),
             {QStringLiteral("bogus"), QStringLiteral("copy")}),
    };
    for (const QDBusMessage& reply : replies) {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // These methods return nothing, so a proper reply carries an empty signature.
        QCOMPARE(reply.signature(), QString());
    }
    // The same process id means the service neither crashed nor was started anew between the
    // calls.
    QCOMPARE(OwnerPid(), pid);
}

void SearchBusTest::hostileQueriesLeaveTheServiceAnswering() {
    const uint pid = OwnerPid();
    // 2^20 nines, a number of a megabyte in length.
    const QString huge(1 << 20, QLatin1Char('9'));
    QStringList manyWords;
    for (int i = 0; i < 100000; ++i) manyWords << QStringLiteral("1");
    QString controls;
    // Starts at 1 because a D-Bus string cannot contain a NUL.
    for (char16_t ch = 1; ch < 0x20; ++ch) controls += QChar(ch);
    // Beside the oversized inputs there is a lone surrogate, which has no UTF-8 form although
    // D-Bus strings are UTF-8, and an empty word list. The list is filled from top to bottom, so
    // the calls go out in this order.
    const QList<QDBusMessage> replies = {
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"), {huge}),
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"),
             {controls + QStringLiteral("1 inch")}),
        Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"),
             {QString(QChar(0xD800)) + QStringLiteral("1 inch")}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"),
             {QStringList{huge}}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"), {manyWords}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetSubsearchResultSet"),
             {manyWords, manyWords}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetResultMetas"), {manyWords}),
        Call(kGnomePath, kGnomeInterface, QStringLiteral("GetInitialResultSet"), {QStringList()}),
    };
    for (const QDBusMessage& reply : replies) {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // Result sets of strings must be empty for these inputs. Match and GetResultMetas reply
        // with other signatures and are asked for no more than a reply.
        QVERIFY(reply.arguments().value(0).toStringList().isEmpty() ||
                reply.signature() != QStringLiteral("as"));
    }
    QCOMPARE(OwnerPid(), pid);
    // An ordinary query afterwards shows that the service still works and has not merely stayed
    // alive.
    const QDBusMessage after = Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"),
                                    {QStringLiteral("1 inch to cm")});
    // value(0) gives a blank match for an empty list, so a missing answer fails the comparison
    // instead of reading past the end.
    QCOMPARE(ReadMatches(after).value(0).text, QStringLiteral("2.54 cm"));
}

void SearchBusTest::secondInstanceLeavesQuietly() {
    const uint pid = OwnerPid();
    QVERIFY(pid != 0);
    QProcess second;
    // Started directly, not through the bus, while the first instance still holds the name.
    second.start(
        qEnvironmentVariable("MEVRANO_TEST_PREFIX") + QStringLiteral("/libexec/mevrano-search"),
        {});
    QVERIFY(second.waitForFinished(10000));
    // Comes before the exit code, which means something only after a normal exit.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // Finding the name taken is an ordinary event, so it must not leave a message in the log
    // either.
    QCOMPARE(second.readAllStandardError(), QByteArray());
    // The newcomer must not have taken the name over from the running instance.
    QCOMPARE(OwnerPid(), pid);
}

void SearchBusTest::leavesWhenIdle() {
    // Run alone, on a bus whose services get a short idle time.
    if (qEnvironmentVariableIsEmpty("MEVRANO_SEARCH_IDLE_SECONDS"))
        QSKIP("needs a short idle time");
    // Run alone, this test finds no service yet; the query starts one, and the idle time counts
    // from here.
    Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"), {QStringLiteral("1 inch")});
    const uint pid = OwnerPid();
    QVERIFY(pid != 0);
    // The polling asks the bus for the owner and never reaches the service, so waiting does not
    // itself keep the service busy.
    QTRY_COMPARE_WITH_TIMEOUT(OwnerPid(), 0u, 30000);
    // Giving up the name and ending the process are two steps; the /proc entry shows that the
    // second has happened too.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)), 10000);
    // The next query starts it again.
    const QDBusMessage reply = Call(kRunnerPath, kRunnerInterface, QStringLiteral("Match"),
                                    {QStringLiteral("1 inch to cm")});
    QCOMPARE(ReadMatches(reply).value(0).text, QStringLiteral("2.54 cm"));
    // The new process id is not compared with the old one, since the system may hand out the same
    // number again.
    QVERIFY(OwnerPid() != 0);
}

}  // namespace mevrano

// A main with an event loop but no GUI, so the test runs without a display. The moc output
// included after it is needed because the Q_OBJECT classes are declared in a source file, not in a
// header.
QTEST_GUILESS_MAIN(mevrano::SearchBusTest)
#include "test_search_bus.moc"
