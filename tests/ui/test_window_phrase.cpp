// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window opened on a typed phrase: the arguments that give the phrase,
// and a window that ends as the same conversion done by hand would leave it.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/app_shell.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// What a user sees of the window, and the state it worked from.
struct Seen {
    int CategoryCode;
    QString title;
    int from;
    int to;
    QString input;
    QString output;
    Extended InputValue;
    Extended OutputValue;
    QStringList boxes;

    // Every field takes part, so two windows match only when the numbers behind the boxes agree
    // too, not just the rounded text shown for them.
    bool operator==(const Seen&) const = default;
};

Seen SeenOn(const TForm1& form, const MessageBoxWatcher& boxes) {
    // A probe copies CategoryCode, InputValue and OutputValue when it is made, so a new one is
    // built on each call; a kept one would go on giving the old state.
    const FormProbe p(form);
    QStringList texts;
    for (const MessageBoxSeen& box : boxes.seen) texts << box.text;
    // The values fill Seen by position. Keep them in the order of its fields: the two row numbers
    // have the same type and would swap without a compile error.
    return {p.CategoryCode, p.Label3->text(), p.ListBox1->currentRow(), p.ListBox2->currentRow(),
            p.Edit1->text(), p.Edit2->text(), p.InputValue, p.OutputValue, texts};
}

// The caller owns the returned buffer; QTest frees it after printing the comparison.
char* Describe(const Seen& s) {
    // The three strings go into one arg call, which fills %5 to %7 in a single pass, so a "%6"
    // inside the input or a box's text is not taken for a place marker.
    return QTest::toString(QStringLiteral("category %1 \"%2\", rows %3 -> %4, \"%5\" -> \"%6\", boxes: %7")
                               .arg(s.CategoryCode).arg(s.title).arg(s.from).arg(s.to)
                               .arg(s.input, s.output, s.boxes.join(QStringLiteral(" | "))));
}

// A window built with stand-ins and shown, waiting until it is active.
struct Window {
    // Declared before the form because Services() gives the form pointers to these members. The
    // form is therefore built after them and destroyed before them.
    FakeServices fakes;
    MessageBoxWatcher boxes;
    TForm1 form{fakes.Services()};

    // The phrase is set before show(), so the window already holds it when it first appears. The
    // defaults, an empty phrase and category 0, give the ordinary start.
    explicit Window(const QString& phrase = {}, int category = 0) {
        form.SetStartPhrase(phrase, category);
        form.show();
    }
    bool Active() { return QTest::qWaitForWindowActive(&form); }
    Seen Now() const { return SeenOn(form, boxes); }
};

// The same conversion by hand: the category's button, the two units
// clicked, the value typed over the selected input and Enter.
Seen ByHand(int code, int from, int to, const QString& value) {
    Window window;
    // QVERIFY cannot be used here, since it returns without a value. An empty Seen makes the
    // caller's final comparison fail instead, because its input is blank.
    if (!window.Active()) return {};
    FormProbe p(window.form);
    // The category comes first: from and to are rows of the lists that this category fills.
    QTest::mouseClick(p.CategoryButton(code), Qt::LeftButton);
    for (auto [list, row] : {std::pair{p.ListBox1, from}, std::pair{p.ListBox2, to}}) {
        QListWidgetItem* item = list->item(row);
        // visualItemRect is in viewport coordinates, so a row still scrolled out of sight, such as
        // row 20 of area, would have its centre outside the viewport and the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    QTest::keyClicks(p.Edit1, value);
    QTest::keyClick(p.Edit1, Qt::Key_Return);
    QTest::qWait(100);  // an error box, if any, is answered
    return window.Now();
}

}  // namespace

namespace QTest {
// QCOMPARE and QTRY_COMPARE print a Seen through this specialization, so it has to stand before
// the first comparison that uses it.
template <>
char* toString(const Seen& seen) {
    return Describe(seen);
}
}  // namespace QTest

class WindowPhraseTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. The error box test below expects this name as the box's
    // caption.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Mevrano")); }

    // QTest runs the slot of the same name once for each row here. The lists hold no program name,
    // and the words of a phrase are joined by single spaces.
    void phraseComesFromTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("--query") << QStringList{"--query", "3평 m²"} << "3평 m²";
        QTest::newRow("-q with words") << QStringList{"-q", "100", "lbs", "kg"} << "100 lbs kg";
        QTest::newRow("bare words") << QStringList{"3평", "m²"} << "3평 m²";
        // A minus sign followed by a digit or a period starts a number, so the word stays in the
        // phrase; "--bogus" and "-x" below are dropped.
        QTest::newRow("a negative number is no option") << QStringList{"-40", "C", "F"} << "-40 C F";
        QTest::newRow("a fraction is no option") << QStringList{"-.5", "m"} << "-.5 m";
        QTest::newRow("other options ignored") << QStringList{"--bogus", "1", "inch", "cm"} << "1 inch cm";
        QTest::newRow("only options") << QStringList{"--bogus", "-x"} << QString();
        // Everything after --query is taken as it stands, even "-x", and the "1" before it is left
        // out.
        QTest::newRow("--query takes the rest") << QStringList{"1", "--query", "5", "-x"} << "5 -x";
        QTest::newRow("--category's code is no word") << QStringList{"--category", "13", "5", "분", "초"} << "5 분 초";
    }
    void phraseComesFromTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, phrase);
        QCOMPARE(PhraseFromArguments(arguments), phrase);
    }

    // 0 stands for no category. A missing, unknown or unreadable code gives 0 as well, so the
    // caller cannot tell these apart from an option that was not given.
    void categoryComesFromTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::newRow("none") << QStringList{"-q", "5 분"} << 0;
        QTest::newRow("a code") << QStringList{"--category", "13", "-q", "5 분"} << 13;
        QTest::newRow("the last code") << QStringList{"--category", "39", "1", "T"} << 39;
        QTest::newRow("no code after it") << QStringList{"-q", "5 분", "--category"} << 0;
        QTest::newRow("no category's code") << QStringList{"--category", "40", "5 분"} << 0;
        QTest::newRow("not a number") << QStringList{"--category", "각", "5 분"} << 0;
    }
    void categoryComesFromTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QCOMPARE(PhraseCategoryFromArguments(arguments), code);
    }

    // code, from and to are what ByHand clicks and value is what it types; value and output are
    // also checked on the phrase's window. For the area row, 3 × 3.305785 gives 9.917355.
    void opensOnThePhraseAsIfDoneByHand_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("category");  // --category, 0 when not given
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("output");
        QTest::newRow("area") << "3평 m²" << 0 << 2 << 20 << 6 << "3" << "9.917355";
        QTest::newRow("temperature") << "350F to C" << 0 << 15 << 1 << 0 << "350" << "176.6667";
        QTest::newRow("energy's own title") << "1 kWh to kJ" << 0 << 10 << 17 << 10 << "1" << "3600";
        QTest::newRow("Korean particles") << "10 인치를 센티미터로" << 0 << 1 << 6 << 3 << "10" << "25.4";
        // 분 and 초 are units in both category 5 and category 13. With no category named the answer
        // in 5 wins; the next row names 13 and gets that one.
        QTest::newRow("ambiguous: the first answer") << "5 분 to 초" << 0 << 5 << 6 << 5 << "5" << "300";
        QTest::newRow("ambiguous: the category named") << "5 분 to 초" << 13 << 13 << 2 << 3 << "5" << "300";
        QTest::newRow("a category the phrase has not: the first") << "5 분 to 초" << 1 << 5 << 6 << 5 << "5" << "300";
        QTest::newRow("no target: the first default") << "1 inch" << 0 << 1 << 6 << 4 << "1" << "0.0254";
        QTest::newRow("grouped: the input box's number") << "1,000 m in km" << 0 << 1 << 4 << 5 << "1000" << "1";
        // The output is what 1 km gives, not a conversion of the typed value: the refused text
        // stays in the input box beside the earlier result.
        QTest::newRow("a value the window refuses") << "1e5000 km to m" << 0 << 1 << 5 << 4 << "1e5000" << "1000";
        QTest::newRow("Korean word order") << "섭씨 영하 12도를 화씨로" << 0 << 15 << 0 << 1 << "-12" << "10.4";
        QTest::newRow("Korean number word") << "한 근 반 kg" << 0 << 7 << 16 << 4 << "1.5" << "0.9";
        QTest::newRow("English question") << "how many inches in a foot" << 0 << 1 << 7 << 6 << "1" << "12";
        QTest::newRow("full-width") << "１２ｃｍ ｔｏ ｍｍ" << 0 << 1 << 3 << 2 << "12" << "120";
        QTest::newRow("fraction") << "2 3/8 in to mm" << 0 << 1 << 6 << 2 << "2.375" << "60.325";
        QTest::newRow("spelling") << "1 sq. ft to m2" << 0 << 2 << 9 << 6 << "1" << "0.09290304";
        QTest::newRow("metric prefix") << "3 kV to V" << 0 << 37 << 0 << 0 << "3000" << "3000";
        // A unit missing from the lists is turned into a listed one: 1 치 becomes 0.1 of the unit
        // in row 22.
        QTest::newRow("added unit: its listed unit and value") << "1 치 m" << 0 << 1 << 22 << 4 << "0.1" << "0.03030303";
        QTest::newRow("added unit: the first reading") << "1 컵은 몇 ml" << 0 << 3 << 1 << 1 << "200" << "200";
        QTest::newRow("added unit: an English name's first") << "2 cups to ml" << 0 << 3 << 1 << 1 << "473.176473"
                                                             << "473.1765";
        // After 사과 one 근 is 400 g, while the row "Korean number word" has 1.5 근 = 0.9 kg, or 600 g
        // each.
        QTest::newRow("added unit: a word before the value") << "사과 한 근은 몇 그램" << 0 << 7 << 3 << 3 << "400"
                                                            << "400";
        // The parts are added up in the last unit named: 6 × 12 + 1 = 73 inches, and 73 × 2.54 =
        // 185.42 cm.
        QTest::newRow("two units: their sum") << "6 ft 1 in to cm" << 0 << 1 << 6 << 3 << "73" << "185.42";
        QTest::newRow("three units: their sum") << "2 km 300 m 20 cm to m" << 0 << 1 << 3 << 4 << "230020"
                                                << "2300.2";
        QTest::newRow("result in two units: the first") << "1.78 m to ft in" << 0 << 1 << 4 << 7 << "1.78"
                                                         << "5.839895";
    }
    void opensOnThePhraseAsIfDoneByHand() {
        QFETCH(QString, phrase);
        QFETCH(int, category);
        QFETCH(int, code);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, value);
        QFETCH(QString, output);
        // One window at a time: each one's watcher answers any box there is.
        const Seen byHand = ByHand(code, from, to, value);
        Window window(phrase, category);
        QVERIFY(window.Active());
        QTRY_COMPARE(window.Now().input, value);
        QCOMPARE(window.Now().output, output);
        // Seen does not record the focus, so it is checked on its own.
        QVERIFY(FormProbe(window.form).Edit1->hasFocus());
        // Retried because an error box enters the record only when the watcher's timer, which
        // fires every 10 ms, has found it.
        QTRY_COMPARE(window.Now(), byHand);
    }

    void aPhraseNotUnderstoodShowsTheErrorBoxOverTheUsualWindow() {
        Seen usual{};
        {
            // The inner block destroys this window and its watcher before the next is built. A
            // watcher looks at the whole application's active modal box, so two alive together
            // could each answer the same one.
            Window window;
            QVERIFY(window.Active());
            usual = window.Now();
        }
        Window window(QStringLiteral("5 floops"));
        QVERIFY(window.Active());
        QTRY_COMPARE(window.boxes.seen.size(), 1);
        const MessageBoxSeen& box = window.boxes.seen.front();
        QCOMPARE(box.text, QStringLiteral("'floops'라는 단위는 없습니다; \"feet\"를 찾으셨나요?."));
        QCOMPARE(box.caption, QStringLiteral("Mevrano"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        Seen seen = window.Now();
        // The usual window showed no box, so the one already checked is taken out before the rest
        // is compared.
        seen.boxes.clear();
        QCOMPARE(seen, usual);
    }

    void withoutAPhraseTheWindowStartsAsAlways() {
        Window window;
        QVERIFY(window.Active());
        // Leaves time for a late change or an error box to appear before the state is read.
        QTest::qWait(50);
        const Seen seen = window.Now();
        QCOMPARE(seen.CategoryCode, 1);
        QCOMPARE(seen.input, QStringLiteral("1"));
        QCOMPARE(seen.output, QString());
        QVERIFY(seen.boxes.isEmpty());
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included at the end of that same file; without
// it the class does not link.
QTEST_MAIN(WindowPhraseTest)
#include "test_window_phrase.moc"
