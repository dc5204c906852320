// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded monkey on the real main window: thousands of random clicks, keys
// and typed texts, with the window's invariants checked after every one.
// The seed is printed; MEVRANO_MONKEY_SEED gives it back to replay a run,
// MEVRANO_MONKEY_EVENTS sets the number of events (3000 by default).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/text/quoted.h"
#include "ui/Unit1.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

constexpr int kDefaultEvents = 3000;
constexpr std::size_t kStepsKeptForReport = 25;

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Every other start fails, so the calculator warning shows now and then.
struct FlakyLauncher : platform::ProcessLauncher {
    int starts = 0;
    int StartCalculator() override { return ++starts % 2 ? platform::kLaunchSucceeded : 2; }
};

// Answers every dialog as soon as it shows: a message box with its OK
// button, any other dialog (the about box) as Esc would. Counts the error
// boxes, which carry the stop icon, and keeps the last one's text.
class DialogAnswerer : public QObject {
public:
    int errors = 0;
    QString lastError;
    int dialogsShown = 0;

    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isWindow())
            return false;
        ++dialogsShown;
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->icon() == QMessageBox::Critical) {
            ++errors;
            lastError = box->text();
        }
        QTimer::singleShot(0, dialog, [dialog = QPointer<QDialog>(dialog)] {
            if (!dialog) return;
            auto* answered = qobject_cast<QMessageBox*>(dialog.data());
            QAbstractButton* ok = answered ? answered->button(QMessageBox::Ok) : nullptr;
            if (ok == nullptr && answered) ok = answered->escapeButton();
            if (ok)
                ok->click();
            else
                dialog->reject();
        });
        return false;
    }
};

// What the core makes of the window's current inputs: the output text, or
// the error box's text.
struct CoreAnswer {
    QString output;
    std::optional<QString> error;
};

// Texts a user might type or paste: numbers of every shape and everything
// that is not one.
// The key that types a character outside printable ASCII.
Qt::Key KeyOf(QChar c) {
    switch (c.unicode()) {
        case u'\r': return Qt::Key_Return;
        case u'\n': return Qt::Key_Enter;
        case u'\t': return Qt::Key_Tab;
        case 0x7f: return Qt::Key_Delete;
        default: return Qt::Key_unknown;
    }
}

const QStringList kPieces{
    "0", "1", "7", "42", "3.14159", "1e3", "1E+03", "2.5e-3", "1e4932", "1e-4999", "1e5000", "9e4931",
    ".", ",", "+", "-", "e", "E", " ", "\t", "1,000", "0x10", "1/2", "INF", "NaN", "abc",
    "길이", "온도", "한글 ", "<b>1</b>", "&amp;", "\x01", "\x7f", "\r", "\n", "\u3000", "😀", "%s%n", "'"};

}  // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT

private:
    FakeHelp help_;
    FakeMemory memory_;
    FlakyLauncher launcher_;
    std::unique_ptr<DialogAnswerer> dialogs_;
    std::unique_ptr<TForm1> form_;
    std::mt19937_64 random_;
    std::deque<QString> recentSteps_;
    QString broken_;  // the first invariant found broken, with what led to it

    TForm1& F() { return *form_; }
    FormProbe P() { return FormProbe(*form_); }  // made anew: its state is a copy

    int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
    bool OneIn(int n) { return Pick(n) == 0; }
    UnitList* AnyList() { return OneIn(2) ? P().ListBox1 : P().ListBox2; }

    CoreAnswer AskCore() {
        try {
            const Category& category = CategoryByCode(P().CategoryCode);
            return {Text(ConvertText(category, P().ListBox1->currentRow(), P().ListBox2->currentRow(),
                                     P().Edit1->text().toStdString())),
                    std::nullopt};
        } catch (const MevranoError& e) {
            // The box shows the message with what would hide text escaped.
            return {{}, Text(EscapedForDisplay(e.DisplayText()))};
        } catch (const std::exception& e) {
            return {{}, QString::fromUtf8(e.what())};
        }
    }

    // Both lists show the category's units with one selected row, the one
    // the conversion uses; the title is the category's.
    QString CheckCategoryShown() {
        if (P().CategoryCode < 1 || P().CategoryCode > kCategoryCount) return "category code out of range";
        const Category& category = CategoryByCode(P().CategoryCode);
        if (P().Label3->text() != Text(category.title)) return "title is not the category's";
        for (UnitList* list : {P().ListBox1, P().ListBox2}) {
            const QString name = list->objectName();
            if (list->count() != static_cast<int>(category.units.size())) return name + " has another unit count";
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() != Text(category.units[static_cast<std::size_t>(i)].name))
                    return name + " row " + QString::number(i) + " is not the category's unit";
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (selected.size() != 1) return name + " has " + QString::number(selected.size()) + " selected rows";
            if (list->row(selected.front()) != list->currentRow())
                return name + ": the selected row is not the one converted from";
        }
        return {};
    }

    QString CheckNoDialogOpen() {
        if (QApplication::activeModalWidget() != nullptr) return "a modal dialog is still open";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(window) && window->isVisible()) return "a dialog is still visible";
        return {};
    }

    // The output box after one step: an error leaves it as it was and is
    // the error the core gives; a new text is the core's result for the
    // inputs now shown, unless the user typed into the box itself.
    QString CheckOutput(const QString& before, int errorsBefore, bool userEditsOutput, bool converts) {
        const int errors = dialogs_->errors - errorsBefore;
        if (errors > 1) return "more than one error box for one step";
        const QString now = P().Edit2->text();
        const CoreAnswer core = AskCore();
        if (errors == 1) {
            const QString& shown = dialogs_->lastError;
            if (now != before) return "an error changed the output box";
            if (!core.error || shown != *core.error) return "error box says '" + shown.left(200) + "'";
            return {};
        }
        if (converts && (core.error || now != core.output)) return "output is not the core's result";
        if (now != before && !userEditsOutput && (core.error || now != core.output))
            return "output changed to a text that is not the core's result";
        return {};
    }

    // One user action, then every invariant. `converts` marks actions that
    // must convert (a category button, Enter in the input box).
    void Step(const QString& what, const std::function<void()>& act, bool converts = false) {
        if (!broken_.isEmpty()) return;
        recentSteps_.push_back(what.left(120));
        if (recentSteps_.size() > kStepsKeptForReport) recentSteps_.pop_front();
        const QString before = P().Edit2->text();
        const int errorsBefore = dialogs_->errors;
        const bool userEditsOutput = QApplication::focusWidget() == P().Edit2;
        try {
            act();
            QCoreApplication::processEvents();
        } catch (const std::exception& e) {
            broken_ = QString("an exception escaped: ") + e.what();
        } catch (...) {
            broken_ = "an exception escaped";
        }
        for (const QString& problem : {broken_, CheckNoDialogOpen(), CheckCategoryShown(),
                                       CheckOutput(before, errorsBefore, userEditsOutput, converts)}) {
            if (!problem.isEmpty()) {
                broken_ = problem;
                return;
            }
        }
    }

    QString Report(std::uint64_t seed, int event) const {
        QString report = QString("%1 after event %2 (seed %3); last steps:").arg(broken_).arg(event).arg(seed);
        for (const QString& step : recentSteps_) report += "\n    " + step;
        return report;
    }

    QString RandomText() {
        if (OneIn(40)) return QString(5000, QChar(Pick(2) ? u'9' : u'가'));
        QString text;
        for (int pieces = 1 + Pick(4); pieces > 0; --pieces) text += kPieces[Pick(static_cast<int>(kPieces.size()))];
        return text;
    }

    // ---- the user's actions ------------------------------------------------

    void ClickCategory() {
        const int code = 1 + Pick(kCategoryCount);
        Step(QString("click category %1").arg(code), [&] {
            QTest::mouseClick(P().CategoryButton(code), Qt::LeftButton);
            if (P().CategoryCode != code) broken_ = "the category did not change";
        }, true);
    }

    void ClickRow() {
        UnitList* list = AnyList();
        const int row = Pick(list->count());
        const Qt::KeyboardModifiers modifier = OneIn(8) ? Qt::ControlModifier : OneIn(8) ? Qt::ShiftModifier : Qt::NoModifier;
        Step(QString("click %1 row %2 modifiers %3").arg(list->objectName()).arg(row).arg(modifier.toInt()), [&] {
            QListWidgetItem* item = list->item(row);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifier, list->visualItemRect(item).center());
        });
    }

    // Anywhere in the list's viewport, below the last item when there is
    // room there.
    void ClickListSpace() {
        UnitList* list = AnyList();
        const QRect area = list->viewport()->rect();
        const QPoint point(1 + Pick(area.width() - 2), area.height() - 1 - Pick(area.height() / 4 + 1));
        Step(QString("click %1 space at %2,%3").arg(list->objectName()).arg(point.x()).arg(point.y()),
             [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point); });
    }

    void KeyInList() {
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space,
                                       Qt::Key_M, Qt::Key_Return};
        UnitList* list = AnyList();
        const Qt::Key key = keys[Pick(static_cast<int>(std::size(keys)))];
        const Qt::KeyboardModifiers modifier = OneIn(8) ? Qt::ControlModifier : Qt::NoModifier;
        Step(QString("key %1 modifiers %2 in %3").arg(key).arg(modifier.toInt()).arg(list->objectName()), [&] {
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, key, modifier);
        });
    }

    void TabAround() {
        const bool back = OneIn(2);
        Step(back ? "Shift+Tab" : "Tab", [&] {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : P().Edit1;
            QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        });
    }

    void ClickInput() {
        Step("click the input box", [&] { QTest::mouseClick(P().Edit1, Qt::LeftButton, {}, QPoint(1 + Pick(150), 10)); });
    }

    // Key by key into whatever has the focus, each key a step of its own.
    void TypeKeys() {
        const QString text = RandomText().left(40);
        for (const QChar c : text) {
            Step(QString("type U+%1").arg(c.unicode(), 4, 16, QChar('0')), [&] {
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : P().Edit1;
                if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                    QTest::keyClick(focus, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, focus, KeyOf(c), QString(c), Qt::NoModifier);
            });
        }
    }

    // What users do most: select the whole input, type a number, Enter.
    void TypeNumber() {
        static const char* const numbers[] = {"1", "100", "-2.5", "0.001", "6.02214E23", "1e-300", "  42 ", ".5"};
        ClickInput();
        Step("Ctrl+A in the input box", [&] { QTest::keyClick(P().Edit1, Qt::Key_A, Qt::ControlModifier); });
        Step("type a number", [&] { QTest::keyClicks(P().Edit1, numbers[Pick(static_cast<int>(std::size(numbers)))]); });
        PressEnter();
    }

    // A whole text at once, as an input method or a paste delivers it.
    void CommitText() {
        const QString text = RandomText();
        Step(QString("commit %1 characters: %2").arg(text.size()).arg(text.left(60)), [&] {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : P().Edit1;
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(focus, &commit);
        });
    }

    void EditKeys() {
        static const QKeyCombination keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::CTRL | Qt::Key_A,
                                               Qt::Key_Home, Qt::Key_End, Qt::SHIFT | Qt::Key_Left};
        const QKeyCombination key = keys[Pick(static_cast<int>(std::size(keys)))];
        Step(QString("edit key %1").arg(key.toCombined()), [&] {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : P().Edit1;
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        });
    }

    void PressEnter() {
        const bool inInput = QApplication::focusWidget() == P().Edit1;
        Step("Enter", [&] {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : P().Edit1;
            QTest::keyClick(focus, Qt::Key_Return);
        }, inInput);
    }

    void Command() {
        // On a real display the output box's drag waits for a release of
        // the real mouse, which a synthetic click never gives.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        switch (Pick(offscreen ? 6 : 5)) {
            case 0: Step("Utility > Calculator", [&] { P().N2->trigger(); }); break;
            case 1: Step("calculator button", [&] { QTest::mouseClick(P().BitBtn1, Qt::LeftButton); }); break;
            case 2: Step("Help > Contents", [&] { P().N3->trigger(); }); break;
            case 3: Step("Help > About", [&] { P().N5->trigger(); }); break;
            case 4: Step("heading button", [&] { QTest::mouseClick(P().Button20, Qt::LeftButton); }); break;
            default: Step("click the output box", [&] { QTest::mouseClick(P().Edit2, Qt::LeftButton, {}, QPoint(5, 10)); });
        }
    }

    void ExitAndReopen() {
        Step("File > Exit, then show again", [&] {
            P().X1->trigger();
            if (F().isVisible()) broken_ = "File > Exit left the window open";
            F().show();
            if (!QTest::qWaitForWindowActive(form_.get())) broken_ = "the window did not come back";
        });
    }

    void RandomEvent() {
        const int roll = Pick(100);
        if (roll < 12) ClickCategory();
        else if (roll < 27) ClickRow();
        else if (roll < 33) ClickListSpace();
        else if (roll < 48) KeyInList();
        else if (roll < 54) TabAround();
        else if (roll < 60) ClickInput();
        else if (roll < 65) TypeKeys();
        else if (roll < 70) TypeNumber();
        else if (roll < 76) CommitText();
        else if (roll < 82) EditKeys();
        else if (roll < 95) PressEnter();
        else if (roll < 99) Command();
        else ExitAndReopen();
    }

    bool ShowForm() {
        form_.reset();
        dialogs_ = std::make_unique<DialogAnswerer>();
        form_ = std::make_unique<TForm1>(FormServices{&launcher_, &help_, &memory_, "/nonexistent/help.html"});
        form_->show();
        return QTest::qWaitForWindowActive(form_.get());
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Mevrano")); }

    // Found by the monkey: one user selection in a list is one conversion,
    // so a text that is not a number shows one error box, not two.
    void oneSelectionInAListConvertsOnce_data() {
        QTest::addColumn<int>("key");  // 0: a click on row 3
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("PageDown") << int(Qt::Key_PageDown);
        QTest::newRow("PageUp") << int(Qt::Key_PageUp);
        QTest::newRow("click") << 0;
    }
    void oneSelectionInAListConvertsOnce() {
        QFETCH(int, key);
        QVERIFY(ShowForm());
        P().ListBox1->setCurrentRow(5);
        P().Edit1->setText(QStringLiteral("abc"));
        P().ListBox1->setFocus(Qt::TabFocusReason);
        if (key == 0) {
            QListWidgetItem* item = P().ListBox1->item(3);
            QTest::mouseClick(P().ListBox1->viewport(), Qt::LeftButton, {}, P().ListBox1->visualItemRect(item).center());
        } else {
            QTest::keyClick(P().ListBox1, Qt::Key(key));
        }
        QVERIFY(P().ListBox1->currentRow() != 5);
        QCOMPARE(dialogs_->errors, 1);
        QCOMPARE(dialogs_->lastError, QStringLiteral("'abc' is not a valid floating point value."));
    }

    void randomEventsKeepTheWindowsInvariants() {
        const std::uint64_t seed = EnvironmentNumber("MEVRANO_MONKEY_SEED", std::random_device{}());
        const int events = static_cast<int>(EnvironmentNumber("MEVRANO_MONKEY_EVENTS", kDefaultEvents));
        qInfo("monkey seed %llu, %d events (MEVRANO_MONKEY_SEED=%llu replays this run)",
              static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));
        random_.seed(seed);

        QVERIFY(ShowForm());
        broken_ = CheckCategoryShown();
        QVERIFY2(broken_.isEmpty(), qPrintable(broken_));

        for (int event = 1; event <= events; ++event) {
            RandomEvent();
            QVERIFY2(broken_.isEmpty(), qPrintable(Report(seed, event)));
        }
        qInfo("monkey done: %d events, %d error boxes, %d dialogs answered", events, dialogs_->errors,
              dialogs_->dialogsShown);
    }

    void cleanup() {
        form_.reset();
        dialogs_.reset();
    }
};

QTEST_MAIN(WindowMonkeyTest)
#include "test_window_monkey.moc"
