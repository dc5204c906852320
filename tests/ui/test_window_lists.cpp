// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit lists' selection rule: whatever the mouse, the keys or a screen
// reader do, each list keeps exactly one selected row, and that row is the
// one the next conversion reads.
#include <memory>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/Unit1.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// Temperature has four units, so its lists show empty space below them.
constexpr int kCelsius = 0, kFahrenheit = 1, kKelvin = 2;

// Read from the selection model, which is kept apart from the current row: a list can have a
// current row with nothing selected, or several rows selected.
QList<int> SelectedRows(const UnitList* list) {
    QList<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) rows << index.row();
    return rows;
}

// In viewport coordinates, without scrolling, so the caller must make sure the row is visible.
QPoint RowCentre(UnitList* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// Halfway between the last item's bottom edge and the viewport's lower edge: with 70 and 240 the
// point is at y 155. The items must leave room below them; in a longer list the point would fall
// on an item.
QPoint BelowTheItems(UnitList* list) {
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    return {last.center().x(), (last.bottom() + list->viewport()->height()) / 2};
}

// Null when the list has no accessible interface or no table in it, so callers verify the result
// before using it. The interface belongs to Qt and is not deleted here.
QAccessibleTableInterface* TableOf(UnitList* list) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    return accessible ? accessible->tableInterface() : nullptr;
}

}  // namespace

// Each data row gets a new window and box recorder in one ShownForm. The first two tests act on
// the form's own lists and check the outcome through the output box, while oneActionChoosesOnce()
// counts signals on a separate list.
class UnitListTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownForm> shown_;

private slots:
    void init() {
        shown_ = std::make_unique<ShownForm>();
        QVERIFY(QTest::qWaitForWindowActive(&shown_->form));
    }

    void cleanup() { shown_.reset(); }

    // Each action starts from 212 in the input box, Fahrenheit selected on
    // the left and Celsius on the right; Enter then converts with the row
    // the list shows selected.
    void everyActionLeavesOneSelectedRowThatConverts_data() {
        // The result tells which row was used: 212 Fahrenheit is (212 - 32) * 5 / 9 = 100 Celsius,
        // while the Celsius row returns 212 unchanged. Actions that would clear the selection in
        // an ordinary list must leave Fahrenheit in place.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("result");
        QTest::newRow("click below the items") << "below" << kFahrenheit << "100";
        QTest::newRow("Ctrl+click on the selected item") << "ctrl click" << kFahrenheit << "100";
        QTest::newRow("Ctrl+Space") << "ctrl space" << kFahrenheit << "100";
        QTest::newRow("Space") << "space" << kFahrenheit << "100";
        QTest::newRow("Ctrl+Down") << "ctrl down" << kKelvin << "-61";  // 212 - 273
        QTest::newRow("right click on another item") << "right click" << kCelsius << "212";
        QTest::newRow("drag from an item past the last") << "drag" << kCelsius << "212";
        QTest::newRow("screen reader selects a row") << "a11y select" << kCelsius << "212";
        QTest::newRow("screen reader unselects the row") << "a11y unselect" << kFahrenheit << "100";
    }
    void everyActionLeavesOneSelectedRowThatConverts() {
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QString, result);
        // Taken before the category changes, so values copied into it would be out of date
        // afterwards. Only its widget pointers are used here.
        const FormProbe form(shown_->form);
        QTest::mouseClick(form.BtnTemp, Qt::LeftButton);
        form.Edit1->setText(QStringLiteral("212"));
        UnitList* list = form.ListBox1;
        list->setCurrentRow(kFahrenheit);
        QWidget* viewport = list->viewport();

        if (action == "below") {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, BelowTheItems(list));
        } else if (action == "ctrl click") {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, RowCentre(list, kFahrenheit));
        } else if (action == "ctrl space" || action == "space" || action == "ctrl down") {
            list->setFocus();
            const Qt::Key key = action == "ctrl down" ? Qt::Key_Down : Qt::Key_Space;
            const Qt::KeyboardModifiers modifiers = action == "space" ? Qt::NoModifier : Qt::ControlModifier;
            QTest::keyClick(list, key, modifiers);
        } else if (action == "right click") {
            QTest::mouseClick(viewport, Qt::RightButton, {}, RowCentre(list, kCelsius));
        } else if (action == "drag") {
            // The press chooses Celsius; moving on and letting go over empty space must neither
            // extend that choice nor drop it.
            QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(list, kCelsius));
            QTest::mouseMove(viewport, BelowTheItems(list));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, BelowTheItems(list));
        } else if (action == "a11y select") {
            QVERIFY(TableOf(list));
            TableOf(list)->selectRow(kCelsius);
        } else if (action == "a11y unselect") {
            QVERIFY(TableOf(list));
            // Asks for a list without a selection, which must have no effect: the row stays
            // chosen.
            TableOf(list)->unselectRow(kFahrenheit);
        }

        // Both are compared because they can drift apart, for instance when a selection is cleared
        // while the current row stays.
        QCOMPARE(SelectedRows(list), QList<int>{row});
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(SelectedRows(form.ListBox2), QList<int>{kCelsius});
        // Some actions may not convert by themselves, so Enter makes sure the output comes from
        // the row selected now.
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QCOMPARE(form.Edit2->text(), result);
        QVERIFY(shown_->boxes.seen.isEmpty());
    }

    // A row chosen by a screen reader converts at once, as a click does.
    void screenReaderSelectionConverts() {
        const FormProbe form(shown_->form);
        form.Edit1->setText(QStringLiteral("1"));
        form.ListBox2->setCurrentRow(3);  // cm
        form.Edit2->setText(QStringLiteral("old"));
        QVERIFY(TableOf(form.ListBox1));
        // No Enter follows: the output must change from this call alone, 1 inch giving 2.54 cm.
        // The rows set above by program do not convert.
        TableOf(form.ListBox1)->selectRow(6);  // inch
        QCOMPARE(form.Edit2->text(), QStringLiteral("2.54"));
    }

    // One choice is one conversion: a key or a click that chooses a row
    // raises userSelected once, also on the row already selected.
    void oneActionChoosesOnce_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"Down", "Up", "Home", "End", "PageDown", "PageUp", "Space",
                                   "click another row", "click the selected row", "right click"})
            QTest::newRow(action) << QString::fromLatin1(action);
    }
    void oneActionChoosesOnce() {
        QFETCH(QString, action);
        // A list of its own, connected to no form, so no conversion moves the focus or changes a
        // row while signals are counted.
        UnitList list;
        list.addItems({"a", "b", "c", "d", "e", "f", "g", "h"});
        list.resize(120, 60);  // shorter than the items, so Page keys move
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A middle row leaves room both ways: Up goes to 2, Down to 4, Home to 0 and End to 7.
        // From an end row some keys would have nowhere to go.
        list.setCurrentRow(3);
        list.scrollToItem(list.item(3));
        // Created after the setup, so the count covers the tested action alone.
        QSignalSpy chosen(&list, &UnitList::userSelected);
        const QHash<QString, Qt::Key> keys{{"Down", Qt::Key_Down},         {"Up", Qt::Key_Up},
                                           {"Home", Qt::Key_Home},         {"End", Qt::Key_End},
                                           {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp},
                                           {"Space", Qt::Key_Space}};
        if (keys.contains(action)) {
            QTest::keyClick(&list, keys[action]);
        } else {
            // The right click uses row 3, already selected, and must still count as one choice.
            const int row = action == "click another row" ? 4 : 3;
            const Qt::MouseButton button = action == "right click" ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(list.viewport(), button, {}, RowCentre(&list, row));
        }
        QCOMPARE(chosen.count(), 1);
        // The row itself differs from key to key, so the check is that the selection is exactly
        // the current row.
        QCOMPARE(SelectedRows(&list), QList<int>{list.currentRow()});
    }
};

QTEST_MAIN(UnitListTest)
#include "test_window_lists.moc"
