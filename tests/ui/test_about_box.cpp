// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: its make-up, its memory figures and its life as a command.
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

#include "ui/Unit3.h"
#include "ui/aux_commands.h"
#include "ui/fonts.h"

using mevrano::TAboutBox;
using mevrano::platform::MemoryStatus;
using mevrano::platform::MemoryStatusSource;

namespace {

// Hands out the figures it is given and counts how often it was asked.
class CountingMemory : public MemoryStatusSource {
public:
    MemoryStatus status;
    // Goes up by one per Query(), so a test can tell how many times the command took figures.
    int queries = 0;
    MemoryStatus Query() override {
        ++queries;
        return status;
    }
};

// Throws where a figure is expected, to drive the path on which AboutCommand() ends by an
// exception instead of by a closed box.
class FailingMemory : public MemoryStatusSource {
public:
    MemoryStatus Query() override { throw std::runtime_error("memory query failed"); }
};

// Runs `inspect` on the modal box as soon as it shows, then presses its OK.
void WhenAboutBoxShows(std::function<void(TAboutBox&)> inspect) {
    // Lives on the heap because this function returns before the box exists: the caller arms the
    // timer first and then enters the blocking command, whose modal event loop lets it fire.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before `inspect` runs, so that no further tick can inspect and click a second
        // time. deleteLater() is used because the timer is still delivering its own signal.
        poll->stop();
        poll->deleteLater();
        inspect(*box);
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    poll->start(10);
}

}  // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the suffix then runs once per row.
class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void showsTotalInKilobytes_data();
    void showsTotalInKilobytes();
    void showsMemoryLoad_data();
    void showsMemoryLoad();
    void hasTheDesignedMakeUp();
    void captionColonsStandOneAboveTheOther();
    void textsRenderInKoreanFacesOfTheirKind();
    void okButtonAndEnterEndTheShowingAccepted();
    void escapeLeavesTheBoxOpenAndTheCloseBoxCloses();
    void eachOpeningTakesFiguresAfreshAndIsDestroyed();
    void boxIsDestroyedWhenItsOwnerGoesDuringTheShowing();
    void failingQueryLeavesNoBoxBehind();
};

void AboutBoxTest::showsTotalInKilobytes_data() {
    QTest::addColumn<quint64>("totalPhys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("128 MiB") << quint64(134217728) << "131,072 KB";
    QTest::newRow("3 GiB") << quint64(3221225472) << "3,145,728 KB";
    // 4294967295 / 1024 falls just short of 4194304, so the result has to be rounded to the
    // nearest kilobyte; cutting it off would show 4,194,303 KB.
    QTest::newRow("32-bit maximum rounds up") << quint64(4294967295) << "4,194,304 KB";
    QTest::newRow("24 GiB in full") << quint64(25769803776) << "25,165,824 KB";
    // The total is 2^32 + 1024. Squeezed into 32 bits it would leave 1024 and show 1 KB.
    QTest::newRow("4 GiB + 1 KiB, beyond 32 bits") << quint64(4294968320) << "4,194,305 KB";
    // These bytes make exactly 999.5 KB, which goes up to 1000 and so gains the thousands comma.
    // One byte less, in the next row, stays at 999.
    QTest::newRow("half a kilobyte rounds up") << quint64(1024 * 999 + 512) << "1,000 KB";
    QTest::newRow("just below half rounds down") << quint64(1024 * 999 + 511) << "999 KB";
    // A total of zero shows no digit at all, just the space and the unit.
    QTest::newRow("nothing") << quint64(0) << " KB";
}

void AboutBoxTest::showsTotalInKilobytes() {
    QFETCH(quint64, totalPhys);
    QFETCH(QString, shown);
    CountingMemory memory;
    memory.status.totalPhys = totalPhys;
    // Constructing the box is enough to fill its labels, so the figures must be set before this
    // line and the box need not be shown.
    TAboutBox box(nullptr, memory);
    QCOMPARE(box.PhysMem->text(), shown);
}

void AboutBoxTest::showsMemoryLoad_data() {
    QTest::addColumn<quint32>("load");
    QTest::addColumn<QString>("shown");
    QTest::newRow("idle") << quint32(0) << "0 %";
    QTest::newRow("typical") << quint32(45) << "45 %";
    QTest::newRow("full") << quint32(100) << "100 %";
}

void AboutBoxTest::showsMemoryLoad() {
    QFETCH(quint32, load);
    QFETCH(QString, shown);
    CountingMemory memory;
    memory.status.memoryLoad = load;
    TAboutBox box(nullptr, memory);
    // Despite its name, FreeRes shows the load as given: 45 reads "45 %", not the 55 that remain.
    QCOMPARE(box.FreeRes->text(), shown);
}

void AboutBoxTest::hasTheDesignedMakeUp() {
    CountingMemory memory;
    TAboutBox box(nullptr, memory);
    QCOMPARE(box.windowTitle(), QString("이 프로그램은..."));
    QCOMPARE(box.size(), QSize(374, 226));
    // Equal minimum and maximum sizes keep the box from being resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(box.windowFlags() & Qt::CustomizeWindowHint);  // else Qt adds its own buttons
    // Compares the whole requested chain of families, not the face picked from it, so the check
    // does not hang on which fonts are installed.
    QCOMPARE(box.font().families(), mevrano::FamilyChain("굴림체"));
    QCOMPARE(box.font().pixelSize(), 13);

    struct LabelRow {
        QLabel* label;
        const char* name;
        QString text;
        QPoint position;
        QWidget* parent;
    };
    // Positions count from the corner of the parent, so moving a label between the box and Panel1
    // changes its expected numbers. Rows that repeat the label's own text leave the wording open
    // and rely on the non-empty check below.
    const LabelRow rows[] = {
        {box.Label1, "Label1", "전체 메모리양     : ", {80, 152}, &box},
        {box.Label5, "Label5", "메모리 사용률     : ", {80, 168}, &box},
        {box.PhysMem, "PhysMem", box.PhysMem->text(), {216, 152}, &box},
        {box.FreeRes, "FreeRes", box.FreeRes->text(), {216, 168}, &box},
        {box.ProductName, "ProductName", "Mevrano", {56, 16}, box.Panel1},
        {box.Version, "Version", "시험용 판 --  1998. 3. 15.", {112, 48}, box.Panel1},
        {box.Label2, "Label2", box.Label2->text(), {112, 69}, box.Panel1},
        {box.Label3, "Label3", box.Label3->text(), {88, 96}, box.Panel1},
        {box.Label4, "Label4", box.Label4->text(), {88, 112}, box.Panel1},
    };
    for (const LabelRow& row : rows) {
        const QByteArray where = row.name;
        QVERIFY2(row.label->objectName() == row.name, where);
        QVERIFY2(row.label->text() == row.text, where);
        QVERIFY2(!row.label->text().trimmed().isEmpty(), where);
        QVERIFY2(row.label->pos() == row.position, where);
        QVERIFY2(row.label->parentWidget() == row.parent, where);
        // No label is clipped by its own size.
        QVERIFY2(row.label->width() >= row.label->sizeHint().width(), where);
    }

    QCOMPARE(box.ProductName->font().families(), mevrano::FamilyChain("돋움체"));
    QCOMPARE(box.ProductName->font().pixelSize(), 27);
    QVERIFY(box.ProductName->font().bold());
    QCOMPARE(box.Version->font().families(), mevrano::FamilyChain("MS Sans Serif"));
    QCOMPARE(box.Version->font().pixelSize(), 13);

    // Bevel1 covers y 144 to 192, which takes in the rows of captions and figures at 152 and 168,
    // although the parent of those labels is the box.
    QCOMPARE(box.Bevel1->geometry(), QRect(8, 144, 361, 49));
    QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 361, 137));
    QCOMPARE(box.ProgramIcon->geometry(), QRect(16, 24, 33, 33));
    QCOMPARE(box.ProgramIcon->parentWidget(), box.Panel1);
    QCOMPARE(box.OKButton->geometry(), QRect(159, 196, 75, 25));
    QCOMPARE(box.OKButton->text(), QString("OK"));
    // A dialog presses its default button on Enter, which the Enter case of the closing test
    // depends on.
    QVERIFY(box.OKButton->isDefault());

    // The OK button is the only control that takes the focus.
    for (QWidget* child : box.findChildren<QWidget*>())
        if (child != box.OKButton)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
}

void AboutBoxTest::captionColonsStandOneAboveTheOther() {
    CountingMemory memory;
    TAboutBox box(nullptr, memory);
    // Gives the x of the colon: the label's left edge plus the width of the text before it. Both
    // captions have six Hangul and six spaces there, in a different order, so they line up when
    // each kind of character keeps one width.
    const auto colonX = [](const QLabel* label) {
        const QString text = label->text();
        return label->x() + QFontMetrics(label->font()).horizontalAdvance(text.left(text.indexOf(':')));
    };
    QCOMPARE(colonX(box.Label1), colonX(box.Label5));
}

// Whichever of Debian's Korean fonts are installed (CTest runs this also
// with Nanum hidden, and with only the Un fonts), the face chosen for each
// text holds its Hangul itself, and the captions' face is a fixed-pitch one.
void AboutBoxTest::textsRenderInKoreanFacesOfTheirKind() {
    CountingMemory memory;
    TAboutBox box(nullptr, memory);
    for (const QLabel* label : {box.Label1, box.Label5, box.ProductName, box.Version, box.Label2}) {
        const QFontMetrics metrics(label->font());
        const QString where = label->objectName() + " in " + QFontInfo(label->font()).family();
        // inFont() asks the chosen font itself, so a character that Qt would borrow from a
        // fallback font counts as lacking.
        for (const QChar c : label->text()) QVERIFY2(metrics.inFont(c), qPrintable(where + " lacks " + c));
    }
    // Qt counts the dual-width CJK faces as proportional; being one of the
    // fixed-pitch chain is what keeps the colons aligned (tested above).
    const QFontInfo captions(box.Label1->font());
    QVERIFY2(mevrano::FamilyChain("굴림체").contains(captions.family()), qPrintable(captions.family()));
}

void AboutBoxTest::okButtonAndEnterEndTheShowingAccepted() {
    // Enter goes to the box and not to the button, so it tests the dialog's own handling of the
    // key.
    const std::pair<const char*, std::function<void(TAboutBox&)>> closers[] = {
        {"OK click", [](TAboutBox& box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
        {"Enter", [](TAboutBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    for (const auto& [name, close] : closers) {
        CountingMemory memory;
        TAboutBox box(nullptr, memory);
        // Queued before exec() and run once its event loop turns. The init-capture is needed
        // because C++17 does not let a lambda capture a structured binding directly.
        QTimer::singleShot(0, &box, [&box, close = close] { close(box); });
        QVERIFY2(box.exec() == QDialog::Accepted, name);
    }
}

void AboutBoxTest::escapeLeavesTheBoxOpenAndTheCloseBoxCloses() {
    CountingMemory memory;
    TAboutBox box(nullptr, memory);
    bool openAfterEscape = false;
    QTimer::singleShot(0, &box, [&box, &openAfterEscape] {
        QTest::keyClick(&box, Qt::Key_Escape);
        // Sent to the button as well, since a key that a focused child leaves unhandled travels up
        // to the box.
        QTest::keyClick(box.OKButton, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        // Closes through the native window, which exists once the box is shown, so the request
        // arrives as a close event and not as a call to the dialog's slots.
        box.windowHandle()->close();  // the close box
    });
    box.exec();
    QVERIFY(openAfterEscape);
    QVERIFY(!box.isVisible());
}

void AboutBoxTest::eachOpeningTakesFiguresAfreshAndIsDestroyed() {
    QWidget owner;
    owner.show();
    CountingMemory memory;
    QStringList shown;
    QList<QPointer<TAboutBox>> boxes;
    // A failed check returns from this lambda alone; OK is still pressed afterwards, so the
    // command ends and the test can report.
    const auto record = [&](TAboutBox& box) {
        QCOMPARE(box.parentWidget(), &owner);
        QVERIFY(box.isModal());
        shown << box.PhysMem->text() + " " + box.FreeRes->text();
        boxes << &box;
    };

    // Arm the timer anew for each opening, and before the command, which blocks until the box
    // closes.
    memory.status = {134217728, 20};
    WhenAboutBoxShows(record);
    mevrano::AboutCommand(&owner, memory);
    memory.status = {3221225472, 75};
    WhenAboutBoxShows(record);
    mevrano::AboutCommand(&owner, memory);

    QCOMPARE(memory.queries, 2);
    QCOMPARE(shown, QStringList({"131,072 KB 20 %", "3,145,728 KB 75 %"}));
    QCOMPARE(boxes.size(), 2);
    // A QPointer turns null when its object is destroyed, so this tells a deleted box from one
    // that is merely hidden.
    for (const QPointer<TAboutBox>& box : boxes) QVERIFY(box.isNull());
    QVERIFY(owner.findChildren<TAboutBox*>().isEmpty());
}

void AboutBoxTest::boxIsDestroyedWhenItsOwnerGoesDuringTheShowing() {
    // On the heap because the timer below deletes it; nothing may touch it after the command
    // returns.
    auto* owner = new QWidget;
    owner->show();
    CountingMemory memory;
    QPointer<TAboutBox> seen;
    auto* poll = new QTimer;
    // WhenAboutBoxShows() does not fit here, as it would click OK on a box that `inspect` had
    // already destroyed. Capturing by reference works because the timer fires while this function
    // waits in the command.
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        seen = box;
        delete owner;  // takes the box with it while it is shown
    });
    poll->start(10);
    mevrano::AboutCommand(owner, memory);  // must neither crash nor delete twice
    QVERIFY(seen.isNull());
}

void AboutBoxTest::failingQueryLeavesNoBoxBehind() {
    QWidget owner;
    FailingMemory memory;
    // The exception has to reach the caller of the command, and the owner must be left without a
    // box as its child.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, mevrano::AboutCommand(&owner, memory));
    QVERIFY(owner.findChildren<TAboutBox*>().isEmpty());
}

// Creates the QApplication that widgets need before it runs the tests.
QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
