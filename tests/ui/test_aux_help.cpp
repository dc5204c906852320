// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help command, the macro it sends and the help window that serves it.
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "ui/aux_commands.h"
#include "ui/platform/jump_macro.h"
#include "ui/platform/text_browser_help.h"

using mevrano::platform::HelpEngine;
using mevrano::platform::HelpWindow;
using mevrano::platform::ParseJumpMacro;
using mevrano::platform::TextBrowserHelpEngine;

namespace {

// Exercises the help command from both ends: RecordingHelpEngine logs what the command asks for,
// while TextBrowserHelpEngine opens real files in a real window. A contents request comes first,
// and the jump macro follows only if that request returns nonzero. The macro grammar is tested
// through ParseJumpMacro alone, without a window. The window tests start from OpenHelpFixture and
// must request the contents before a jump, since a jump with no open window returns 0. The last
// test applies the same path to the shipped help file and its links.
class RecordingHelpEngine : public HelpEngine {
public:
    // One request with its arguments as received. The strings are copies, but owner is a borrowed
    // pointer, compared by address while the test's widget is still alive.
    struct Call {
        QWidget* owner;
        QString helpFile;
        Command command;
        QString data;
    };
    // contentsResult picks the branch of the command under test: 1 lets it go on to the jump, 0
    // must stop it after the first request.
    explicit RecordingHelpEngine(int contentsResult) : contentsResult_(contentsResult) {}
    int Request(QWidget* owner, const QString& helpFile, Command command,
                const QString& data) override {
        calls.push_back({owner, helpFile, command, data});
        // Jumps are answered with 0 whatever contentsResult is, so only the contents answer can
        // influence what the command does next.
        return command == HelpContents ? contentsResult_ : 0;
    }
    // Kept in order of arrival, which lets a test check that the contents request came before the
    // jump.
    std::vector<Call> calls;

private:
    int contentsResult_;
};

// A document long enough to scroll, with the topic far below its start.
QString LongDocumentWithTopic() {
    // The 200 lines before the topic put it out of sight at the start. The 200 after it leave
    // enough room to scroll the heading to the top instead of stopping short at the document's
    // end. The visible word "Contents" occurs once, which the search in the scrolling test relies
    // on.
    QString html = "<html><body><h1>Start</h1>";
    for (int i = 0; i < 200; ++i) html += QString("<p>line %1</p>").arg(i);
    html += "<h2><a name=\"Table_of_Contents\"></a>Contents</h2><p><a href=\"#other\">x</a></p>";
    for (int i = 0; i < 200; ++i) html += QString("<p>more %1</p>").arg(i);
    html += "<p><a name=\"other\"></a>end</p></body></html>";
    return html;
}

// Gives back the full path, or an empty string if the file can't be opened. The content is flushed
// and the file closed when the local QFile is destroyed on return, so callers can read it at once.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QString& content) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(content.toUtf8());
    return file.fileName();
}

// The first argument stays empty: the parser refuses a macro that names a help file there.
const QString kJumpToContents = R"(JumpID("","Table_of_Contents"))";

// The long document written to a file, a shown owner and a fresh engine.
struct OpenHelpFixture {
    QTemporaryDir dir;
    // Must be declared after dir, because members are initialised in declaration order and this
    // one writes into that folder. The structured bindings in the tests also depend on the order
    // of these four members.
    QString file = WriteFile(dir, "help.html", LongDocumentWithTopic());
    QWidget owner;
    // Declared last and so destroyed first, while the owner widget and the folder still exist.
    TextBrowserHelpEngine help;
    OpenHelpFixture() { owner.show(); }
};

}  // namespace

class HelpCommandTest : public QObject {
    Q_OBJECT
private slots:
    void contentsAcceptedThenJumpSent();
    void contentsRefusedThenNoJump();
    void macroParser_data();
    void macroParser();
    void unreadableHelpFileShowsNothing_data();
    void unreadableHelpFileShowsNothing();
    void jumpScrollsTheOpenWindowToTheTopic();
    void jumpIsRefusedWithoutAWindowOrTopic();
    void windowIsReusedAndFollowsOnlyLinksWithinTheDocument();
    void shippedHelpFileHasItsTopics();
};

void HelpCommandTest::contentsAcceptedThenJumpSent() {
    QWidget owner;
    RecordingHelpEngine help(1);
    mevrano::HelpContentsCommand(&owner, help, "/opt/help.html");
    // QCOMPARE leaves the test on failure, so the indexing below is never reached with fewer than
    // two calls.
    QCOMPARE(help.calls.size(), size_t(2));
    QCOMPARE(help.calls[0].command, HelpEngine::HelpContents);
    // A null and an empty QString compare equal, so either one passes as "no data".
    QCOMPARE(help.calls[0].data, QString());
    QCOMPARE(help.calls[1].command, HelpEngine::HelpCommand);
    QCOMPARE(help.calls[1].data, kJumpToContents);
    // The jump has to name the same owner and file as the contents request, or it would address
    // another window.
    for (const auto& call : help.calls) {
        QCOMPARE(call.owner, &owner);
        QCOMPARE(call.helpFile, QString("/opt/help.html"));
    }
}

void HelpCommandTest::contentsRefusedThenNoJump() {
    QWidget owner;
    RecordingHelpEngine help(0);
    mevrano::HelpContentsCommand(&owner, help, "/opt/help.html");
    QCOMPARE(help.calls.size(), size_t(1));
    QCOMPARE(help.calls[0].command, HelpEngine::HelpContents);
}

void HelpCommandTest::macroParser_data() {
    QTest::addColumn<QString>("macro");
    // One column holds both the expected topic and the verdict, so a row can't express "accepted
    // with an empty topic"; the empty topic row counts as a refusal.
    QTest::addColumn<QString>("topic");  // empty: refused
    QTest::newRow("the program's own macro") << kJumpToContents << "Table_of_Contents";
    QTest::newRow("blanks after the comma") << R"(JumpID("",  "Intro_2"))" << "Intro_2";
    QTest::newRow("single letter") << R"(JumpID("","a"))" << "a";
    QTest::newRow("empty topic") << R"(JumpID("",""))" << "";
    QTest::newRow("named help file") << R"(JumpID("other.hlp","Intro"))" << "";
    QTest::newRow("other case") << R"(jumpid("","Intro"))" << "";
    QTest::newRow("blank before") << R"( JumpID("","Intro"))" << "";
    QTest::newRow("blank after") << R"(JumpID("","Intro") )" << "";
    // Written with escapes because the line break has to be inside the text. It guards against a
    // pattern ending in $, which would also match just before a final line break.
    QTest::newRow("line break after") << "JumpID(\"\",\"Intro\")\n" << "";
    QTest::newRow("blank inside parenthesis") << R"(JumpID( "","Intro"))" << "";
    // The whole text must be one macro: a valid jump at the start doesn't carry a second command
    // along.
    QTest::newRow("second macro") << R"(JumpID("","Intro");ExecProgram("xterm",0))" << "";
    QTest::newRow("other macro") << R"(ExecProgram("calc",0))" << "";
    QTest::newRow("path as topic") << R"(JumpID("","../etc/passwd"))" << "";
    QTest::newRow("blank in topic") << R"(JumpID("","Intro Two"))" << "";
    // Letters are limited to ASCII, so a Unicode-aware letter test in the parser would fail here.
    QTest::newRow("non-ASCII letter") << R"(JumpID("","차례"))" << "";
    QTest::newRow("single quotes") << R"(JumpID('','Intro'))" << "";
    QTest::newRow("unclosed") << R"(JumpID("","Intro")" << "";
    QTest::newRow("nothing") << "" << "";
    // The fixed part JumpID("","") takes 13 characters, so 242 letters give 13 + 242 = 255, and
    // the next row's 243 give 256. The limit applies to the whole macro, not to the topic.
    QTest::newRow("longest accepted, 255 characters")
        << QString(R"(JumpID("","%1"))").arg(QString(242, 'a')) << QString(242, 'a');
    QTest::newRow("too long, 256 characters")
        << QString(R"(JumpID("","%1"))").arg(QString(243, 'a')) << "";
}

void HelpCommandTest::macroParser() {
    QFETCH(QString, macro);
    QFETCH(QString, topic);
    const std::optional<QString> parsed = ParseJumpMacro(macro);
    if (topic.isEmpty()) {
        QVERIFY2(!parsed, qPrintable("accepted: " + macro));
    } else {
        // Checked before the dereference below, which would be undefined on an empty optional.
        QVERIFY(parsed);
        QCOMPARE(*parsed, topic);
    }
}

void HelpCommandTest::unreadableHelpFileShowsNothing_data() {
    QTest::addColumn<QString>("helpFile");  // "<dir>" stands for a temporary folder
    QTest::newRow("missing file") << "<dir>/missing.html";
    QTest::newRow("a folder") << "<dir>";
    QTest::newRow("no path") << "";
    QTest::newRow("unreadable file") << "<dir>/locked.html";
}

void HelpCommandTest::unreadableHelpFileShowsNothing() {
    QFETCH(QString, helpFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString locked = WriteFile(dir, "locked.html", LongDocumentWithTopic());
    // Leaves the owner write permission only, so opening the file for reading fails although it
    // exists.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Changes only the fetched copy. The row with no path contains no placeholder and stays empty.
    helpFile.replace("<dir>", dir.path());

    QWidget owner;
    TextBrowserHelpEngine help;
    // Probes with a temporary QFile that closes again at the end of the statement, before the
    // engine tries the same path.
    const bool readable = QFile(helpFile).open(QIODevice::ReadOnly);  // root reads anything
    if (helpFile.endsWith("locked.html") && readable) QSKIP("running with rights that read any file");
    QCOMPARE(help.Request(&owner, helpFile, HelpEngine::HelpContents, {}), 0);
    QVERIFY(help.Window() == nullptr);
    // The command built on it stays silent too.
    mevrano::HelpContentsCommand(&owner, help, helpFile);
    QVERIFY(help.Window() == nullptr);
    // topLevelWidgets() counts hidden widgets too, so the owner, never shown here, is the one
    // expected; a leftover window or message box would raise the count.
    QVERIFY(QApplication::topLevelWidgets().size() == 1);  // only the owner
}

void HelpCommandTest::jumpScrollsTheOpenWindowToTheTopic() {
    OpenHelpFixture fixture;
    auto& [dir, file, owner, help] = fixture;

    QVERIFY(help.Request(&owner, file, HelpEngine::HelpContents, {}) != 0);
    HelpWindow* window = help.Window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->parentWidget(), &owner);
    // The main window must stay usable while the help is open.
    QVERIFY(!window->isModal());
    QScrollBar* scroll = window->Browser()->verticalScrollBar();
    // Starting from 0 makes the later check for a value above 0 proof that the jump did the
    // scrolling.
    QCOMPARE(scroll->value(), 0);

    QVERIFY(help.Request(&owner, file, HelpEngine::HelpCommand, kJumpToContents) != 0);
    QVERIFY(scroll->value() > 0);
    // The topic's heading is at the top of what the window shows.
    const QTextBrowser* browser = window->Browser();
    // Returns a cursor on the first match, or a null cursor if the text is missing.
    const QTextCursor topic = browser->document()->find("Contents");
    QVERIFY(!topic.isNull());
    // The rectangle is in viewport coordinates, so 0 is the top visible edge. With a viewport 400
    // pixels high, a top from 0 to 199 passes; a topic merely scrolled into view near the bottom
    // does not.
    const QRect where = browser->cursorRect(topic);
    QVERIFY2(where.top() >= 0 && where.top() < browser->viewport()->height() / 2,
             qPrintable(QString("topic at %1").arg(where.top())));
}

void HelpCommandTest::jumpIsRefusedWithoutAWindowOrTopic() {
    OpenHelpFixture fixture;
    auto& [dir, file, owner, help] = fixture;
    // The macro is valid and the file exists; only the open window is missing.
    QCOMPARE(help.Request(&owner, file, HelpEngine::HelpCommand, kJumpToContents), 0);

    QVERIFY(help.Request(&owner, file, HelpEngine::HelpContents, {}) != 0);
    const std::pair<const char*, QString> refused[] = {
        {"unknown topic", R"(JumpID("","Nowhere"))"},
        {"not a jump", R"(ExecProgram("xcalc",0))"},
        {"jump with a file", R"(JumpID("help.html","Table_of_Contents"))"},
    };
    for (const auto& [name, macro] : refused)
        QVERIFY2(help.Request(&owner, file, HelpEngine::HelpCommand, macro) == 0, name);
    // Refused jumps must leave the view where it was, not just return 0.
    QCOMPARE(help.Window()->Browser()->verticalScrollBar()->value(), 0);

    help.Window()->close();
    // The macro that works in an open window is refused again once that window is closed.
    QCOMPARE(help.Request(&owner, file, HelpEngine::HelpCommand, kJumpToContents), 0);
}

void HelpCommandTest::windowIsReusedAndFollowsOnlyLinksWithinTheDocument() {
    OpenHelpFixture fixture;
    auto& [dir, file, owner, help] = fixture;
    QVERIFY(help.Request(&owner, file, HelpEngine::HelpContents, {}) != 0);
    HelpWindow* first = help.Window();
    QVERIFY(help.Request(&owner, file, HelpEngine::HelpContents, {}) != 0);
    QCOMPARE(help.Window(), first);

    QTextBrowser* browser = first->Browser();
    // With both settings off the browser doesn't follow links by itself; it only emits
    // anchorClicked and leaves the decision to the receiver.
    QVERIFY(!browser->openLinks());
    QVERIFY(!browser->openExternalLinks());
    const QString text = browser->toPlainText();
    const char* outside[] = {"file:///etc/passwd", "https://example.org/", "other.html#x",
                             "/etc/passwd"};
    for (const char* link : outside) {
        // Emitting the signal takes the place of a mouse click, so these links needn't occur in
        // the document.
        emit browser->anchorClicked(QUrl(link));
        QVERIFY2(browser->toPlainText() == text, link);
        QVERIFY2(browser->verticalScrollBar()->value() == 0, link);
    }
    emit browser->anchorClicked(QUrl("#other"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
}

void HelpCommandTest::shippedHelpFileHasItsTopics() {
    QWidget owner;
    owner.show();
    TextBrowserHelpEngine help;
    mevrano::HelpContentsCommand(&owner, help, SHIPPED_HELP_FILE);
    QVERIFY(help.Window() && help.Window()->isVisible());
    QVERIFY(help.Window()->Browser()->toPlainText().contains("단위 환산하기"));

    QFile file(SHIPPED_HELP_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Listed by hand because the help command jumps there whether or not the file links to it.
    QStringList topics{"Table_of_Contents"};
    // Captures the name after the #, so href="#Intro_2" yields Intro_2. A topic linked twice is
    // simply checked twice.
    const QRegularExpression internalLink(R"re(href="#([A-Za-z0-9_]+)")re");
    for (const QRegularExpressionMatch& link : internalLink.globalMatch(html))
        topics << link.captured(1);
    // Fails if the pattern found no link at all; otherwise the loop would check a single topic and
    // still pass.
    QVERIFY(topics.size() > 1);
    for (const QString& topic : topics)
        QVERIFY2(help.Window()->JumpTo(topic), qPrintable(topic));
}

// Supplies main() with a QApplication, which must exist before the tests create widgets.
QTEST_MAIN(HelpCommandTest)
#include "test_aux_help.moc"
