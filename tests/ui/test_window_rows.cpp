// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit lists show every name whole, in whatever fonts the machine has
// and at whatever scale the screen is drawn: each row is as tall as the
// line of its name (the highest ascent and the deepest descent of every
// font its glyphs come from), and a name's ink in the list is all the ink it
// has when drawn with room to spare. CTest runs this at several scales and
// with several sets of fonts.
#include <algorithm>
#include <memory>

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include "core/catalogue.h"
#include "ui/Unit1.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

// The line a text needs, from the fonts its glyphs are really drawn with.
qreal LineHeightOfGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal ascent = 0, descent = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        ascent = std::max(ascent, run.rawFont().ascent());
        descent = std::max(descent, run.rawFont().descent());
    }
    return ascent + descent;
}

// How many pixel rows the ink spans (anything darker than mid grey) in an
// image of dark text on a light ground.
int InkHeight(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The least ink height of the text drawn black on white in the font, with
// three lines' room around it: its baseline at each quarter of a device
// pixel, since a line centred in a row may stand between two.
int FreeInkHeight(const QString& text, const QFont& font, int width, qreal scale) {
    const int height = 3 * qCeil(LineHeightOfGlyphs(text, font));
    int least = height * 4;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QImage image(QSize(width, height) * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, height / 2.0 + quarter / (4 * scale)), text);
        painter.end();
        least = std::min(least, InkHeight(image));
    }
    return least;
}

}  // namespace

class UnitRowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownForm> shown_;

private slots:
    void initTestCase() {
        shown_ = std::make_unique<ShownForm>();
        QVERIFY(QTest::qWaitForWindowExposed(&shown_->form));
        const UnitList* list = FormProbe(shown_->form).ListBox1;
        qInfo("scale %g, list font %s, rows %d pixels", shown_->form.devicePixelRatioF(),
              qPrintable(QFontInfo(list->font()).family()), list->visualItemRect(list->item(0)).height());
    }

    void cleanupTestCase() { shown_.reset(); }

    // Every row of every category, in both lists.
    void everyRowIsAsTallAsItsNamesLine() {
        const FormProbe form(shown_->form);
        for (int code = 1; code <= kCategoryCount; ++code) {
            form.CategoryButton(code)->click();
            for (UnitList* list : {form.ListBox1, form.ListBox2}) {
                for (int row = 0; row < list->count(); ++row) {
                    const QListWidgetItem* item = list->item(row);
                    const int height = list->visualItemRect(item).height();
                    const qreal needed = LineHeightOfGlyphs(item->text(), list->font());
                    QVERIFY2(height >= 13 && height >= needed,
                             qPrintable(QStringLiteral("%1: row %2 px, its line %3 px")
                                            .arg(item->text()).arg(height).arg(needed)));
                }
            }
        }
    }

    // Names with descenders, and names whose glyphs come from more than one
    // font, as the list draws them: no ink is cut at the row's edges.
    void namesAreDrawnWhole_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("yard") << 1 << QStringLiteral("yard");
        QTest::newRow("Aungstrom") << 1 << QStringLiteral("Aungstrom");
        QTest::newRow("MegaParsec") << 1 << QStringLiteral("MegaParsec");
        QTest::newRow("μm") << 1 << QStringLiteral("μm");
        QTest::newRow("평") << 2 << QStringLiteral("평");
        QTest::newRow("kg/cm²") << 12 << QStringLiteral("kg/cm²");
        QTest::newRow("μbar") << 12 << QStringLiteral("μbar");
        QTest::newRow("Btu/ft.h℉") << 17 << QStringLiteral("Btu/ft.h℉");
        QTest::newRow("kcal/mh℃") << 17 << QStringLiteral("kcal/mh℃");
    }
    void namesAreDrawnWhole() {
        QFETCH(int, code);
        QFETCH(QString, name);
        const FormProbe form(shown_->form);
        form.CategoryButton(code)->click();
        UnitList* list = form.ListBox2;
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name + " is not in the list"));
        list->setCurrentRow(list->row(found[0]) == 0 ? 1 : 0);  // drawn unselected
        list->scrollToItem(found[0]);
        const QRect rect = list->visualItemRect(found[0]);

        const qreal scale = list->devicePixelRatioF();
        const QImage shown = list->viewport()->grab(rect).toImage();
        const int free = FreeInkHeight(name, list->font(), rect.width(), scale);
        // A descender may reach the row's last pixel row, so only the whole
        // ink tells: a row that cuts a glyph shows fewer rows of it.
        QVERIFY2(free > 0 && InkHeight(shown) >= free,
                 qPrintable(QStringLiteral("ink %1 device pixels high in the list, %2 drawn freely")
                                .arg(InkHeight(shown)).arg(free)));
    }
};

QTEST_MAIN(UnitRowTest)
#include "test_window_rows.moc"
