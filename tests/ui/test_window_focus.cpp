// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The input box selects its text only when the focus comes from another
// control: coming back from a menu, a dialog or another window leaves the
// text and the caret as they were, so typing goes on where it stopped.
#include <functional>
#include <memory>

#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// Simulates ways of leaving and re-entering the input box and judges the outcome by what typing or
// the selection shows. The returning test types 42, goes away, comes back and types 5: 425 means
// the caret stayed, while a selected text would be replaced and leave just 5. The entering test
// expects the reverse, the whole text selected. Keys go to an open popup first and otherwise to
// the focused widget, so one helper serves menus and controls alike.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Presses OK on the about box as soon as it shows.
void AnswerAboutBoxWithEnter() {
    // Has no parent and frees itself in the callback. A timer is needed because the modal box runs
    // its own event loop, in which the timer keeps firing while the test waits.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        // Deferred deletion, since the timer is still emitting the signal that runs this code.
        poll->deleteLater();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(10);
}

}  // namespace

class InputFocusTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownForm> shown_;

private slots:
    void init() {
        shown_ = std::make_unique<ShownForm>();
        // Waits for activation, not just for display, because focusWidget() is only meaningful in
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(&shown_->form));
    }

    void cleanup() { shown_.reset(); }

    void returningDoesNotSelectTheInput_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+H, Esc, Esc") << "alt h";
        QTest::newRow("Alt+F, Esc, Esc") << "alt f";
        QTest::newRow("Alt alone, Esc") << "alt";
        QTest::newRow("mouse-opened menu, Esc, Esc") << "mouse menu";
        QTest::newRow("about box from the keyboard") << "about";
        QTest::newRow("another window") << "other window";
    }
    void returningDoesNotSelectTheInput() {
        QFETCH(QString, way);
        TForm1& form = shown_->form;
        const FormProbe ui(form);
        ui.Edit1->clear();
        QTest::keyClicks(ui.Edit1, "42");
        // Rules out a selection left over from the start, which would make the final check fail
        // for the wrong reason.
        QVERIFY(!ui.Edit1->hasSelectedText());

        if (way == "alt h" || way == "alt f") {
            Key(way == "alt h" ? Qt::Key_H : Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            // The first Esc closes the menu. The second then finds no popup and goes to the
            // focused widget, to leave the menu bar.
            Key(Qt::Key_Escape);
            Key(Qt::Key_Escape);
        } else if (way == "alt") {
            // Press and release with no key between them is what activates the menu bar; a plain
            // keyClick on a letter would open a menu.
            QTest::keyPress(ui.Edit1, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(ui.Edit1, Qt::Key_Alt);
            Key(Qt::Key_Escape);
        } else if (way == "mouse menu") {
            QTest::mouseClick(ui.MainMenu1, Qt::LeftButton, {},
                              ui.MainMenu1->actionGeometry(ui.H1->menuAction()).center());
            QTRY_VERIFY(QApplication::activePopupWidget());
            Key(Qt::Key_Escape);
            Key(Qt::Key_Escape);
        } else if (way == "about") {
            // Must be started before the menu item is chosen, as the Return below may not come
            // back until the box is closed.
            AnswerAboutBoxWithEnter();
            Key(Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            Key(Qt::Key_Up);  // the last item: the about box
            Key(Qt::Key_Return);
            QTRY_VERIFY(form.isActiveWindow());
        } else if (way == "other window") {
            QWidget other;
            // A plain QWidget takes no focus by default; this lets the other window really receive
            // it.
            other.setFocusPolicy(Qt::StrongFocus);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // The form is activated while the other window still exists, so the return is a real
            // switch and not a result of its closing.
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }

        // Retries because focus comes back through the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), ui.Edit1);
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(ui.Edit1->text(), QStringLiteral("425"));
    }

    // Entering from another control still selects the whole text.
    void enteringFromAnotherControlSelects_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Tab from the right list") << "tab";
        QTest::newRow("Shift+Tab from the output box") << "backtab";
        QTest::newRow("category button") << "button";
    }
    void enteringFromAnotherControlSelects() {
        QFETCH(QString, way);
        const FormProbe form(shown_->form);
        // Set from code, which leaves nothing selected, so a selection found later comes from
        // entering the box.
        form.Edit1->setText(QStringLiteral("42"));
        if (way == "tab") {
            form.ListBox2->setFocus();
            QTest::keyClick(form.ListBox2, Qt::Key_Tab);
        } else if (way == "backtab") {
            form.Edit2->setFocus();
            QTest::keyClick(form.Edit2, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            // The click must not leave the focus on the button: choosing a category is expected to
            // move it to the input box.
            QTest::mouseClick(form.BtnArea, Qt::LeftButton);
        }
        // Compared without retrying, so the focus must have moved by the time the simulated event
        // returns.
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        QCOMPARE(form.Edit1->selectedText(), QStringLiteral("42"));
    }
};

QTEST_MAIN(InputFocusTest)
#include "test_window_focus.moc"
