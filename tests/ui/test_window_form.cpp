// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven the way a user drives it: clicks and keys on the
// real TForm1, with stand-ins for the calculator, help and memory services.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "core/catalogue.h"
#include "ui/Unit1.h"
#include "ui/fonts.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// These are row numbers in the two length lists, so they hold only while the category keeps its
// units in this order. Row 0 is also where both lists stand when the window opens.
constexpr int kInch = 6, kCm = 3, kMeter = 4, kNm = 0;       // length units
// Rows of both lists once the temperature category is loaded; they mean nothing while another
// category is showing.
constexpr int kCelsius = 0, kFahrenheit = 1;                  // temperature units
// The message quotes the input, so this constant fits only the rows that type abc.
const QString kNotANumber = QStringLiteral("'abc' is not a valid floating point value.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

// QApplication::focusWidget() is null when nothing has the focus. The placeholder turns that case
// into a readable mismatch instead of a crash.
QString Name(const QWidget* widget) { return widget ? widget->objectName() : QStringLiteral("(none)"); }

}  // namespace

// Each test, and each data row of a test, gets a fresh form: init() builds and activates it, the
// test sends it mouse and key events, and cleanup() destroys it. State is read through P(),
// message boxes through boxes_->seen, and calls to outside services through the counters in
// fakes_. Many tests write "old" into Edit2 beforehand, so that a conversion that ran, or one that
// did not, can be told from what is left there.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so its counters run on from test to test unless init()
    // clears them. Being declared before form_, it is also destroyed after it.
    FakeServices fakes_;
    std::unique_ptr<TForm1> form_;
    // Holds what has been seen since init(), so a test that expects one box must count the boxes
    // of all its steps.
    std::unique_ptr<MessageBoxWatcher> boxes_;

    // Valid only between init() and cleanup(); outside them form_ is null.
    TForm1& F() { return *form_; }
    FormProbe P() { return FormProbe(*form_); }  // made anew: its state is a copy

    // The row must exist, since item() returns null for one out of range. Unlike setCurrentRow(),
    // this goes through real mouse events, and that difference is what the conversion tests rest
    // on.
    void ClickItem(UnitList* list, int row) {
        QListWidgetItem* item = list->item(row);
        // visualItemRect() gives the item's place in the viewport as now scrolled. For a row out
        // of view the centre would lie outside the viewport and the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // The key goes straight to Edit1, whichever widget has the focus.
    void PressEnter() { QTest::keyClick(P().Edit1, Qt::Key_Return); }
    // Also true for an empty focused Edit1, because both strings are then empty. It proves a
    // selection only when the box has text.
    bool InputSelectedWhole() {
        return P().Edit1->hasFocus() && P().Edit1->selectedText() == P().Edit1->text();
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Mevrano")); }

    // Qt Test runs this before every test function and every data row. The watcher comes first so
    // that it is already there while the form is built. Waiting for the window to be active
    // matters because focusWidget() and hasFocus() depend on it.
    void init() {
        // Without the reset, the second row of f1OpensTheHelp would find 2 requests where it
        // expects 1.
        fakes_.launcher.starts = fakes_.help.requests = 0;  // each test counts its own
        boxes_ = std::make_unique<MessageBoxWatcher>();
        form_ = std::make_unique<TForm1>(fakes_.Services());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Runs after a failed test too. The form goes before the watcher, so the watcher covers the
    // form's whole life, its destruction included.
    void cleanup() {
        form_.reset();
        boxes_.reset();
    }

    void startsOnLengthWithOneSelected() {
        QCOMPARE(F().windowTitle(), QStringLiteral("Mevrano  - 시험용 판(1998년 3월 15일)  for Win95 & NT"));
        QCOMPARE(P().Label3->text(), QStringLiteral("길이"));
        QCOMPARE(P().CategoryCode, 1);
        for (UnitList* list : {P().ListBox1, P().ListBox2}) {
            QCOMPARE(list->count(), 27);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("nm"));
        }
        QCOMPARE(P().Edit1->text(), QStringLiteral("1"));
        QVERIFY(InputSelectedWhole());
        // The input already holds 1, but no conversion has run yet, so the output is still empty.
        QCOMPARE(P().Edit2->text(), QString());
        QVERIFY(boxes_->seen.isEmpty());
    }

    void windowHasFixedClientSizeAndNoMaximize() {
        // The size is taken from the central widget, which leaves out the menu bar and the frame.
        QCOMPARE(F().centralWidget()->size(), QSize(592, 392));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(F().minimumSize(), F().maximumSize());
        QVERIFY(!(F().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(F().windowFlags() & Qt::WindowMinimizeButtonHint);
        // Exactly these: without the customize hint Qt would add every
        // button of its own, the maximize button included.
        QCOMPARE(F().windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint);
    }

    // QWidget::geometry() is relative to the parent widget, which is why ListBox1, Label1 and
    // Panel4 can all stand at (8, 8). Moving a control to another parent changes its expected
    // numbers even if it looks the same on screen.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Bevel3") << "Bevel3" << QRect(224, 56, 361, 329);
        QTest::newRow("Panel1") << "Panel1" << QRect(232, 120, 345, 257);
        QTest::newRow("ListBox1") << "ListBox1" << QRect(8, 8, 161, 241);
        QTest::newRow("ListBox2") << "ListBox2" << QRect(176, 8, 161, 241);
        QTest::newRow("Panel2") << "Panel2" << QRect(232, 64, 345, 49);
        QTest::newRow("Label1") << "Label1" << QRect(8, 8, 69, 13);
        QTest::newRow("Label2") << "Label2" << QRect(176, 8, 69, 13);
        QTest::newRow("Edit1") << "Edit1" << QRect(8, 24, 161, 21);
        QTest::newRow("Edit2") << "Edit2" << QRect(176, 24, 161, 21);
        QTest::newRow("Panel3") << "Panel3" << QRect(224, 8, 361, 41);
        QTest::newRow("BtnExit") << "BtnExit" << QRect(280, 8, 73, 28);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(200, 8, 75, 28);
        QTest::newRow("Panel4") << "Panel4" << QRect(8, 8, 209, 41);
        QTest::newRow("Button20") << "Button20" << QRect(8, 8, 193, 25);
        QTest::newRow("PnlCategory") << "PnlCategory" << QRect(8, 56, 209, 329);
        QTest::newRow("first button") << "BtnLength" << QRect(8, 8, 65, 25);
        // The category buttons stand three to a row, 64 apart across and 24 apart down. The 24th
        // place is therefore the third in the eighth row: x = 8 + 2 * 64 = 136, y = 8 + 7 * 24 =
        // 176. The 25th starts the next row at (8, 200). Codes 24 and 25 trade these places, and
        // the tab order test makes the same swap.
        QTest::newRow("code 25 in 24's place") << "BtnSTension" << QRect(136, 176, 65, 25);
        QTest::newRow("code 24 in 25's place") << "BtnSWeight" << QRect(8, 200, 65, 25);
        QTest::newRow("last button") << "BtnMagFld" << QRect(136, 296, 65, 25);
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* widget = F().findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), geometry);
    }

    // Finds each button twice, by object name and by category code, and requires the same widget.
    // A catalogue entry tied to the wrong button fails even if both exist.
    void everyCategoryHasItsButton() {
        for (const Category& category : Categories()) {
            const QString name = QString::fromUtf8(category.button.data(), category.button.size());
            auto* button = F().findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY2(button == P().CategoryButton(category.code), qPrintable(name));
            QCOMPARE(button->text(), QString::fromUtf8(category.caption.data(), category.caption.size()));
            QCOMPARE(button->size(), QSize(65, 25));
        }
        // The expected chain comes from FamilyChain() itself, so this checks which family each
        // control asks for, not which fallbacks the chain holds.
        const QStringList fixedPitch = FamilyChain(QStringLiteral("굴림체"));
        QCOMPARE(P().BtnVolume->font().families(), fixedPitch);
        QCOMPARE(P().BtnFlow->font().families(), FamilyChain(QStringLiteral("굴림")));
        QCOMPARE(P().Label3->font().families(), fixedPitch);
        QVERIFY(P().Label3->font().bold());
    }

    void menuHasItsItemsAndMnemonics() {
        QCOMPARE(P().MainMenu1->actions().size(), 3);
        QCOMPARE(P().F1->title(), QStringLiteral("파일(&F)"));
        QCOMPARE(P().X1->text(), QStringLiteral("종료(&X)"));
        QCOMPARE(P().N1->title(), QStringLiteral("유틸리티"));
        QCOMPARE(P().N2->text(), QStringLiteral("계산기"));
        QCOMPARE(P().H1->title(), QStringLiteral("도움말(&H)"));
        QCOMPARE(P().H1->actions(), (QList<QAction*>{P().N3, P().N4, P().N5}));
        QVERIFY(P().N4->isSeparator());
        QCOMPARE(P().N5->text(), QStringLiteral("이 프로그램은..."));
        QCOMPARE(P().N3->shortcut(), QKeySequence(Qt::Key_F1));
        // Alt+X still closes the window, as waysOfClosingEndTheProgram shows, but not through a
        // shortcut set on X1.
        for (QAction* item : {P().X1, P().N2, P().N5}) QVERIFY(item->shortcut().isEmpty());
    }

    // F1 asks for the help's contents wherever the focus is in the window.
    void f1OpensTheHelp_data() {
        QTest::addColumn<QString>("focus");
        // The rows mix edits, lists and buttons because each kind handles keys in its own way and
        // could swallow F1 before the window's shortcut gets it.
        for (const char* focus : {"Edit1", "Edit2", "ListBox1", "ListBox2", "BtnExit", "BtnLength"})
            QTest::newRow(focus) << QString::fromLatin1(focus);
    }
    void f1OpensTheHelp() {
        QFETCH(QString, focus);
        auto* widget = F().findChild<QWidget*>(focus);
        QVERIFY(widget);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_F1);
        QCOMPARE(fakes_.help.requests, 1);  // refused, so no topic jump follows
        QVERIFY(boxes_->seen.isEmpty());
    }

    void enterConvertsAndSelectsTheInput() {
        PressEnter();
        // Both lists stand on the same unit, so the result equals the input.
        QCOMPARE(P().Edit2->text(), QStringLiteral("1"));
        QVERIFY(InputSelectedWhole());

        // The Enter before left the whole input selected, so these keys replace the 1 instead of
        // adding to it.
        QTest::keyClicks(P().Edit1, "3.14159265");
        QCOMPARE(P().Edit2->text(), QStringLiteral("1"));  // typing alone converts nothing
        PressEnter();
        // The output is rounded: 3.14159265 becomes 3.141593.
        QCOMPARE(P().Edit2->text(), QStringLiteral("3.141593"));
        QVERIFY(InputSelectedWhole());
    }

    // The input is 1 in every row. Inch to cm gives 2.54 whichever list is clicked last. Clicking
    // the item already selected must convert as well, so a handler that only watches for a changed
    // row would fail. One step down from nm is a unit a thousand times larger: as the target it
    // gives 0.001, as the source with meter on the right it gives 1E-6.
    void userSelectionInAListConverts_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<int>("list");     // 1 or 2
        QTest::addColumn<int>("row");      // the row clicked, or the rows moved down
        QTest::addColumn<int>("otherRow"); // set beforehand in the other list
        QTest::addColumn<QString>("result");
        QTest::newRow("click inch, cm on the right") << false << 1 << kInch << kCm << "2.54";
        QTest::newRow("click cm, inch on the left") << false << 2 << kCm << kInch << "2.54";
        QTest::newRow("click the item already selected") << false << 1 << kNm << kNm << "1";
        QTest::newRow("arrow down in the right list") << true << 2 << 1 << kNm << "0.001";
        QTest::newRow("arrow down in the left list") << true << 1 << 1 << kMeter << "1E-6";
    }
    void userSelectionInAListConverts() {
        QFETCH(bool, byKeyboard);
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(int, otherRow);
        QFETCH(QString, result);
        UnitList* target = list == 1 ? P().ListBox1 : P().ListBox2;
        UnitList* other = list == 1 ? P().ListBox2 : P().ListBox1;
        // A row set by the program converts nothing, as programSelectionDoesNotConvert checks, so
        // the result must come from the user's action below.
        other->setCurrentRow(otherRow);
        P().Edit2->setText(QStringLiteral("old"));
        if (byKeyboard) {
            target->setFocus();
            // The list starts at row 0, so pressing Down as many times as row says ends on that
            // row.
            for (int i = 0; i < row; ++i) QTest::keyClick(target, Qt::Key_Down);
            QCOMPARE(target->currentRow(), row);
        } else {
            ClickItem(target, row);
        }
        QCOMPARE(P().Edit2->text(), result);
        // After a conversion the focus is back in Edit1, although the user acted in a list.
        QVERIFY(InputSelectedWhole());
    }

    void programSelectionDoesNotConvert() {
        // With the focus in a list, an unwanted conversion would show twice: in the text of Edit2
        // and in the focus moving to Edit1.
        P().ListBox2->setFocus();
        P().Edit2->setText(QStringLiteral("old"));
        P().ListBox1->setCurrentRow(kInch);
        P().ListBox2->setCurrentRow(kCm);
        QCOMPARE(P().Edit2->text(), QStringLiteral("old"));
        QCOMPARE(QApplication::focusWidget(), P().ListBox2);
    }

    void categoryButtonsReloadBothListsAtTheirFirstUnit() {
        for (const Category& category : Categories()) {
            const QString caption = QString::fromUtf8(category.caption.data(), category.caption.size());
            const QString title =
                category.code == 10 ? caption + QStringLiteral(" 변환") : caption;
            const char* row = category.button.data();
            // Moving both lists off row 0 and marking the output before each click makes the reset
            // visible. Otherwise the checks below could pass on what the previous category left.
            P().ListBox1->setCurrentRow(1);
            P().ListBox2->setCurrentRow(2);
            P().Edit2->setText(QStringLiteral("old"));
            QTest::mouseClick(P().CategoryButton(category.code), Qt::LeftButton);
            // The checks in this loop use QVERIFY2 so that a failure names the button, which a
            // plain comparison would not tell.
            QVERIFY2(P().CategoryCode == category.code, row);
            QVERIFY2(P().Label3->text() == title, row);
            for (UnitList* list : {P().ListBox1, P().ListBox2}) {
                QVERIFY2(list->count() == static_cast<int>(category.units.size()), row);
                QVERIFY2(list->currentRow() == 0, row);
                QVERIFY2(list->item(list->count() - 1)->text() ==
                             QString::fromUtf8(category.units.back().name.data(),
                                               category.units.back().name.size()),
                         row);
            }
            // Edit1 still holds 1 and both lists are at their first unit, so every category,
            // temperature included, converts 1 to 1.
            QVERIFY2(P().Edit2->text() == QStringLiteral("1"), row);
            QVERIFY2(InputSelectedWhole(), row);
        }
        QVERIFY(boxes_->seen.isEmpty());
    }

    void energyTitleSaysConversion() {
        QTest::mouseClick(P().BtnEnergy, Qt::LeftButton);
        QCOMPARE(P().Label3->text(), QStringLiteral("에너지 변환"));
        // The title is longer than the one the window opened with; a label that kept its old width
        // would cut it off.
        QVERIFY(P().Label3->width() >= P().Label3->sizeHint().width());  // the width follows the text
    }

    void temperatureConvertsByFormula() {
        P().Edit1->setText(QStringLiteral("100"));
        QTest::mouseClick(P().BtnTemp, Qt::LeftButton);
        QCOMPARE(P().Label3->text(), QStringLiteral("온도"));
        QCOMPARE(P().CategoryCode, 15);
        QCOMPARE(P().ListBox1->item(kFahrenheit)->text(), QStringLiteral("화씨[F]"));
        // Loading the category converts at once, Celsius to Celsius, and keeps the number typed
        // before.
        QCOMPARE(P().Edit2->text(), QStringLiteral("100"));
        ClickItem(P().ListBox2, kFahrenheit);
        // 100 * 9 / 5 + 32 = 212, which no plain factor between the units would give.
        QCOMPARE(P().Edit2->text(), QStringLiteral("212"));
        QVERIFY(InputSelectedWhole());
    }

    void emptyInputEmptiesTheOutput_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("factor category") << "area";
        QTest::newRow("temperature") << "temperature";
        QTest::newRow("list click") << "list";
        QTest::newRow("Enter") << "enter";
    }
    // Unlike abc, an empty input is no error: each path clears the old result and shows no box.
    void emptyInputEmptiesTheOutput() {
        QFETCH(QString, action);
        P().Edit2->setText(QStringLiteral("old"));
        P().Edit1->clear();
        if (action == "area") QTest::mouseClick(P().BtnArea, Qt::LeftButton);
        if (action == "temperature") QTest::mouseClick(P().BtnTemp, Qt::LeftButton);
        if (action == "list") ClickItem(P().ListBox1, kInch);
        if (action == "enter") PressEnter();
        QCOMPARE(P().Edit2->text(), QString());
        QVERIFY(boxes_->seen.isEmpty());
    }

    // What each path has done, has not done, and where the focus stays when
    // its conversion fails.
    void failureLeavesEarlierStepsDone_data() {
        // A category button changes the title, the code and both lists before it converts, so
        // those stay changed when the conversion fails. The focus moves to Edit1 only after
        // success, so it stays on the widget clicked.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("row1");  // ListBox1 afterwards
        QTest::newRow("factor category button") << "abc" << "area" << kNotANumber << "면적" << 2
                                                << "BtnArea" << 0;
        QTest::newRow("temperature button") << "abc" << "temperature" << kNotANumber << "온도"
                                            << 15 << "BtnTemp" << 0;
        QTest::newRow("list click") << "abc" << "list" << kNotANumber << "길이" << 1 << "ListBox1"
                                    << kInch;
        QTest::newRow("Enter") << "abc" << "enter" << kNotANumber << "길이" << 1 << "Edit1" << kNm;
        // 1E4930 fits an 80-bit long double, whose limit is about 1.19E4932. In nm it would be
        // 1E4939, which does not, so the conversion fails and not the reading of the input.
        QTest::newRow("overflow, meter to nm") << "1E4930" << "overflow" << kOverflow << "길이" << 1
                                               << "Edit1" << kMeter;
    }
    void failureLeavesEarlierStepsDone() {
        QFETCH(QString, input);
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, code);
        QFETCH(QString, focus);
        QFETCH(int, row1);
        // A known result must be in place first, so that an output left alone can be told from one
        // cleared or rewritten.
        PressEnter();  // a first result: 1
        QCOMPARE(P().Edit2->text(), QStringLiteral("1"));
        P().Edit1->setText(input);
        // Selects only the second character, b of abc or E of 1E4930, so that a later select-all
        // or a lost selection would be noticed.
        P().Edit1->setSelection(1, 1);
        if (action == "area") QTest::mouseClick(P().BtnArea, Qt::LeftButton);
        if (action == "temperature") QTest::mouseClick(P().BtnTemp, Qt::LeftButton);
        if (action == "list") ClickItem(P().ListBox1, kInch);
        if (action == "enter") PressEnter();
        if (action == "overflow") {
            // Setting the row converts nothing by itself; the overflow comes from the Enter that
            // follows, which is why this row counts one box and not two.
            P().ListBox1->setCurrentRow(kMeter);
            PressEnter();
        }
        // Must come before front(): QCOMPARE leaves the test when the list is empty.
        QCOMPARE(boxes_->seen.size(), 1);
        const MessageBoxSeen& box = boxes_->seen.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("Mevrano"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttonCount, 1);
        // A widget still holding the mouse grab would receive the clicks meant for the box.
        QVERIFY(!box.mouseGrabbed);

        // The window system gives activation back some time after the box closes, and
        // focusWidget() is meaningful only once it has.
        QTRY_VERIFY(F().isActiveWindow());
        QCOMPARE(P().Edit2->text(), QStringLiteral("1"));  // not written
        QCOMPARE(P().Label3->text(), title);
        QCOMPARE(P().CategoryCode, code);
        QCOMPARE(P().ListBox1->currentRow(), row1);
        QCOMPARE(Name(QApplication::focusWidget()), focus);
        QCOMPARE(P().Edit1->text(), input);  // never reset to 1 on reactivation
        if (focus == "Edit1") QCOMPARE(P().Edit1->selectedText(), input.mid(1, 1));

        // The window goes on working.
        P().Edit1->setText(QStringLiteral("2"));
        PressEnter();
        // 2 differs from the old result in every row: it stays 2 between equal units, and becomes
        // far larger from inch or meter to nm.
        QVERIFY(P().Edit2->text() != QStringLiteral("1"));
        QCOMPARE(boxes_->seen.size(), 1);
    }

    // Whatever is typed comes back in the box as it was typed: tags, entities
    // and runs of blanks are text, not markup.
    void typedMarkupShowsAsText_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("bold tags") << "<b>abc</b>";
        QTest::newRow("entity and blanks") << "a   &lt;  b";
        QTest::newRow("image") << "<img src=x>";
        QTest::newRow("heading") << "<h1>x</h1>";
    }
    void typedMarkupShowsAsText() {
        QFETCH(QString, typed);
        P().Edit1->clear();
        // Sent key by key, so the text takes the same way in as a user's typing.
        QTest::keyClicks(P().Edit1, typed);
        PressEnter();
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(boxes_->seen.front().text,
                 QStringLiteral("'%1' is not a valid floating point value.").arg(typed));
        // QMessageBox defaults to Qt::AutoText, which would take tags such as these for rich text
        // and hide them.
        QCOMPARE(boxes_->seen.front().textFormat, Qt::PlainText);
    }

    // What hides or turns around the words typed, and the controls, show in
    // the box as escapes, so that the message quotes what was really typed.
    void typedHiddenCharactersShowEscaped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left override") << QStringLiteral("5\u202Emc") << QStringLiteral("5\\u{202E}mc");
        QTest::newRow("isolate") << QStringLiteral("\u20665\u2069") << QStringLiteral("\\u{2066}5\\u{2069}");
        QTest::newRow("zero-width space") << QStringLiteral("1\u200B2") << QStringLiteral("1\\u{200B}2");
        QTest::newRow("word joiner") << QStringLiteral("1\u20602") << QStringLiteral("1\\u{2060}2");
        QTest::newRow("byte order mark") << QStringLiteral("\uFEFF5") << QStringLiteral("\\u{FEFF}5");
        QTest::newRow("line separator") << QStringLiteral("1\u20282") << QStringLiteral("1\\u{2028}2");
        QTest::newRow("escape") << QStringLiteral("\x1b[2J") << QStringLiteral("\\x1b[2J");
        // Controls are shown byte by byte in UTF-8, so U+009B appears as its two bytes c2 and 9b,
        // while the invisible format characters above appear as code points.
        QTest::newRow("C1 control") << QStringLiteral("\u009B2J") << QStringLiteral("\\xc2\\x9b2J");
        // A typed backslash is not doubled.
        QTest::newRow("backslash as typed") << QStringLiteral("1\\2") << QStringLiteral("1\\2");
    }
    void typedHiddenCharactersShowEscaped() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // setText() puts the characters in directly, since no ordinary key produces them.
        P().Edit1->setText(typed);
        PressEnter();
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(boxes_->seen.front().text, QStringLiteral("'%1' is not a valid floating point value.").arg(shown));
    }

    void overflowKeepsTheNewInputValue() {
        P().Edit1->setText(QStringLiteral("1E4930"));
        P().ListBox1->setCurrentRow(kMeter);
        PressEnter();
        QCOMPARE(boxes_->seen.size(), 1);
        // The input is stored before the conversion is tried, so it keeps the new value while the
        // output keeps its initial 0. The L suffix is needed: 1E4930 is far beyond the range of a
        // double.
        QVERIFY(P().InputValue == 1E4930L);
        QVERIFY(P().OutputValue == 0.0L);
    }

    void temperatureOverflowShowsTheError() {
        QTest::mouseClick(P().BtnTemp, Qt::LeftButton);
        ClickItem(P().ListBox2, kFahrenheit);
        // The Fahrenheit value itself, about 9E4931, would still fit below the limit of 1.19E4932.
        // Multiplying by 9 first gives 4.5E4932, which does not, so the expected error depends on
        // the order of the steps in the formula.
        P().Edit1->setText(QStringLiteral("5E4931"));
        PressEnter();
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(boxes_->seen.front().text, kOverflow);
        // 1 * 9 / 5 + 32 = 33.8, left by the click on Fahrenheit above.
        QCOMPARE(P().Edit2->text(), QStringLiteral("33.8"));  // 1 °C from before
        QCOMPARE(P().ListBox1->currentRow(), kCelsius);
    }

    void tabVisitsTheControlsInOrderBothWays() {
        QStringList order{"ListBox1", "ListBox2", "Edit1", "Edit2", "BtnExit", "BitBtn1", "Button20"};
        for (const Category& category : Categories()) {
            // Tab follows the buttons' places, not their codes, so 25 comes before 24 here as it
            // does in the layout.
            const int code = category.code == 24 ? 25 : category.code == 25 ? 24 : category.code;
            const Category& placed = CategoryByCode(code);
            order << QString::fromUtf8(placed.button.data(), placed.button.size());
        }
        P().ListBox1->setFocus();
        // The focus starts on order[0]. Running up to order.size() makes one step more than there
        // are controls left, and the modulo brings it round to ListBox1.
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(Name(QApplication::focusWidget()), order[i % order.size()]);
        }
        // The forward loop ended on the first control, so the first step back must wrap to the
        // last one and the final step returns to ListBox1.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Name(QApplication::focusWidget()), order[i]);
        }
    }

    void outputBoxTakesFocusByTabWithItsTextSelected() {
        PressEnter();
        // Enter leaves the focus in Edit1, and Edit2 is the next stop in the tab order.
        QTest::keyClick(P().Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), P().Edit2);
        QCOMPARE(P().Edit2->selectedText(), QStringLiteral("1"));
    }

    void clickInOutputBoxLeavesFocusAndText() {
        PressEnter();
        // Clears any selection first, so that one found at the end could only come from the
        // clicks.
        P().Edit2->deselect();
        QCOMPARE(P().Edit2->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseClick(P().Edit2, Qt::LeftButton, {}, QPoint(5, 10));
        // A double click would select a word in an ordinary QLineEdit, so it is tried besides the
        // single one.
        QTest::mouseDClick(P().Edit2, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), P().Edit1);
        QCOMPARE(P().Edit2->text(), QStringLiteral("1"));
        QVERIFY(!P().Edit2->hasSelectedText());
    }

    void headingButtonTakesFocusAndDoesNothing() {
        P().Edit2->setText(QStringLiteral("old"));
        // The heading is a real button and a tab stop, but unlike a category button it loads
        // nothing and leaves the focus on itself.
        QTest::mouseClick(P().Button20, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), P().Button20);
        QCOMPARE(P().Edit2->text(), QStringLiteral("old"));
    }

    void calculatorButtonAndMenuStartTheCalculator() {
        QTest::mouseClick(P().BitBtn1, Qt::LeftButton);
        P().N2->trigger();
        // One start from the button and one from the menu item, so either of them failing shows in
        // the sum.
        QCOMPARE(fakes_.launcher.starts, 2);
        P().N3->trigger();
        QCOMPARE(fakes_.help.requests, 1);  // refused, so no topic jump follows
    }

    void waysOfClosingEndTheProgram_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+X") << "alt+x";
        QTest::newRow("exit button") << "button";
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("close box") << "close box";
    }
    void waysOfClosingEndTheProgram() {
        QFETCH(QString, way);
        if (way == "alt+x") QTest::keyClick(P().Edit1, Qt::Key_X, Qt::AltModifier);
        if (way == "button") QTest::mouseClick(P().BtnExit, Qt::LeftButton);
        if (way == "menu") P().X1->trigger();
        // Closes the native window behind the form, which is nearer to what the title bar's close
        // box does than calling the form's own close().
        if (way == "close box") F().windowHandle()->close();
        // Polls, because closing may finish only after more events have been handled.
        QTRY_VERIFY(!F().isVisible());
        QVERIFY(F().testAttribute(Qt::WA_WState_Hidden));
        QCOMPARE(P().Edit1->text(), QStringLiteral("1"));  // Alt+X typed nothing
    }
};

// Makes the QApplication and runs the private slots as tests. The moc file has to be included
// after the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(WindowTest)
#include "test_window_form.moc"
