// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit3.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <qdrawutil.h>

#include "core/number/extended.h"
#include "core/number_text.h"
#include "ui/fonts.h"
#include "ui/icons/glyphs.h"
#include "ui/screen_placement.h"

namespace mevrano {
namespace {

// Builds a fixed-size about dialog by placing every widget at pixel coordinates, then fills in the
// two memory figures. The constructor makes all widgets first and calls FormCreate last, because
// that step writes to PhysMem and FreeRes and reads the captions Label1 and Label5. The memory
// source is queried once and no reference to it is kept. Every widget is a child of the dialog or
// of Panel1, so Qt deletes it with its parent.
constexpr int kClientWidth = 374;
constexpr int kClientHeight = 226;
constexpr int kIconSide = 33;

// A panel framed by a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = rect();
        qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
        // Inset by one pixel on each side so it does not paint over the outer bevel: in a 361 ×
        // 137 panel the inner one is 359 × 135 at (1, 1).
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
    }
};

// The size is measured with the font and text the label has now; a caller that changes either must
// call adjustSize() again.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // figures and captions are never markup
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();  // labels size themselves to their text
    return label;
}

// A screen reader reads a figure together with its caption:
// "전체 메모리양 131,072 KB".
void NameFigure(QLabel* figure, const QLabel* caption) {
    // Keeps what stands before the first colon and trims the padding that lines the colons up on
    // screen. A caption without a colon is kept whole.
    const QString captionText = caption->text().section(QLatin1Char(':'), 0, 0).trimmed();
    figure->setAccessibleName(captionText + QLatin1Char(' ') + figure->text());
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner, platform::MemoryStatusSource& memory, NumberMarks marks) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("이 프로그램은..."));
    // CustomizeWindowHint turns off the default decorations, so only the title, system menu and
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Set before any child exists, since children inherit this font and MakeLabel measures with
    // it.
    setFont(WindowFont(QStringLiteral("굴림체"), 13));
    // The box takes the desktop's colours whole, like the main window, so
    // its text stays readable under a dark theme.

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 144, 361, 49);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("전체 메모리양     : "), 80, 152);
    PhysMem = MakeLabel(this, "PhysMem", {}, 216, 152);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("메모리 사용률     : "), 80, 168);
    FreeRes = MakeLabel(this, "FreeRes", {}, 216, 168);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 361, 137);

    // Children of Panel1 are placed relative to it: with the panel at (8, 8), the icon's (16, 24)
    // is (24, 32) in the dialog.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 24, kIconSide, kIconSide);
    ProgramIcon->setScaledContents(true);
    // The qualified name is needed because the member ProgramIcon hides the function. QIcon does
    // not enlarge a pixmap, so the 32-pixel picture is stretched to 33 by the scaled contents.
    ProgramIcon->setPixmap(mevrano::ProgramIcon().pixmap(kIconSide, kIconSide));

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Mevrano"), 56, 16);
    ProductName->setFont(WindowFont(QStringLiteral("돋움체"), 27, /*bold=*/true));
    ProductName->adjustSize();

    Version = MakeLabel(Panel1, "Version", QStringLiteral("시험용 판 --  1998. 3. 15."), 112, 48);
    Version->setFont(WindowFont(QStringLiteral("MS Sans Serif"), 13));
    Version->adjustSize();

    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("단위 환산 프로그램"), 112, 69);
    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("물리량 39가지, 단위 426개"), 88, 96);
    Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("80비트 확장 정밀도 계산"), 88, 112);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(159, 196, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    OKButton->setFocus();

    FormCreate(memory, marks);
}

void TAboutBox::FormCreate(platform::MemoryStatusSource& memory, NumberMarks marks) {
    const platform::MemoryStatus status = memory.Query();
    // 1024 is a power of two, so the division is exact in the extended format.
    const Extended kilobytes = static_cast<Extended>(status.totalPhys) / 1024;
    PhysMem->setText(QString::fromStdString(FormatKilobytes(kilobytes, marks)));
    PhysMem->adjustSize();
    FreeRes->setText(QString::fromStdString(FormatPercent(status.memoryLoad)));
    FreeRes->adjustSize();
    // Must follow both setText calls, as the accessible name copies the figure's text and does not
    // follow later changes.
    NameFigure(PhysMem, Label1);
    NameFigure(FreeRes, Label5);
}

// Ends exec() and hides the box; AboutCommand then deletes it.
void TAboutBox::OKButtonClick() { done(QDialog::Accepted); }

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Esc. Accepting the event also keeps it from travelling on
    // to the parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // skipping them leaves the box where the user moved it.
    if (!event->spontaneous()) CentreAsShown(*this);
}

}  // namespace mevrano
