// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears: every control of the main window and the about
// box, and the about box's figures, announce a Korean name.
#include <memory>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// Asks Qt's accessibility layer for the name that each control announces. One test sweeps both
// windows for focusable widgets with no name, and a table of exact names then catches wrong
// wording that the sweep would let pass. A new main window is built before each test row, and the
// about box is created on top of it where needed. The box is never shown, so visibility is judged
// relative to its window.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Names every focusable widget under `window` that announces nothing.
QStringList Unnamed(QWidget* window) {
    QStringList unnamed;
    // The search covers nested children but not the window itself. isVisibleTo() asks whether a
    // widget would show along with the window, so it also works for the unshown box, and trimming
    // makes a name of blanks count as none.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(window) &&
            AccessibleName(widget).trimmed().isEmpty())
            unnamed << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    return unnamed;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Owned here so that each row starts from an untouched form.
    std::unique_ptr<ShownForm> shown_;  // memory: 64 MiB, load 10 %

private slots:
    void init() {
        shown_ = std::make_unique<ShownForm>();
        QVERIFY(QTest::qWaitForWindowExposed(&shown_->form));
    }

    void cleanup() { shown_.reset(); }

    void everyFocusableControlHasAName() {
        QCOMPARE(Unnamed(&shown_->form), QStringList());
        // A local child of the form, destroyed at the end of the test and so before cleanup()
        // deletes its parent.
        TAboutBox box(&shown_->form, shown_->fakes.memory);
        QCOMPARE(Unnamed(&box), QStringList());
    }

    void controlsAnnounceTheirKoreanNames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");  // object name of the control
        QTest::addColumn<QString>("heard");
        QTest::newRow("input box") << "main" << "Edit1" << "변환전의 값";
        QTest::newRow("output box") << "main" << "Edit2" << "변환후의 값";
        QTest::newRow("source units") << "main" << "ListBox1" << "변환전 단위";
        QTest::newRow("target units") << "main" << "ListBox2" << "변환후 단위";
        QTest::newRow("exit button") << "main" << "BtnExit" << "종료(X)";
        QTest::newRow("calculator button") << "main" << "BitBtn1" << "계산기";
        QTest::newRow("heading button") << "main" << "Button20" << "도량형 선택";
        QTest::newRow("category button") << "main" << "BtnLength" << "길이";
        QTest::newRow("title") << "main" << "Label3" << "길이";
        // 64 MiB are 64 * 1024 = 65536 KB, announced with a thousands separator.
        QTest::newRow("total memory") << "about" << "PhysMem" << "전체 메모리양 65,536 KB";
        QTest::newRow("memory in use") << "about" << "FreeRes" << "메모리 사용률 10 %";
        QTest::newRow("OK button") << "about" << "OKButton" << "OK";
    }
    void controlsAnnounceTheirKoreanNames() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, heard);
        TAboutBox box(&shown_->form, shown_->fakes.memory);
        // The cast gives both branches of the conditional a common type, as the two window classes
        // don't convert to each other.
        QWidget* top = window == "main" ? static_cast<QWidget*>(&shown_->form) : &box;
        auto* control = top->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(AccessibleName(control), heard);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_window_accessibility.moc"
