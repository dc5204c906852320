// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a dark desktop palette both windows stay readable: each text is drawn
// in a colour that stands out from its background.
#include <cmath>
#include <memory>

#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "test_window_support.h"

using namespace mevrano;
using namespace mevrano::testing;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor face(0x30, 0x30, 0x30), field(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, face);
    for (auto role : {QPalette::Base, QPalette::AlternateBase}) dark.setColor(role, field);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of the web's accessibility guidelines, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Names every visible widget whose text colour is too close to its background.
QStringList Unreadable(QWidget* window) {
    QStringList unreadable;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window) continue;
        const QPalette& palette = widget->palette();
        const double contrast = Contrast(palette.color(widget->foregroundRole()),
                                         palette.color(widget->backgroundRole()));
        if (contrast < 4.5)
            unreadable << QStringLiteral("%1 %2").arg(widget->objectName()).arg(contrast, 0, 'f', 1);
    }
    return unreadable;
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private:
    FakeServices fakes_;

private slots:
    void initTestCase() { QApplication::setPalette(DarkPalette()); }

    void bothWindowsFollowTheDarkPaletteWhole() {
        TForm1 form(fakes_.Services());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TAboutBox box(&form, fakes_.memory);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // MEVRANO_SHOT_DIR=/some/dir keeps a picture of each window to look at.
        if (const QString dir = qEnvironmentVariable("MEVRANO_SHOT_DIR"); !dir.isEmpty()) {
            form.grab().save(dir + "/dark-main.png");
            box.grab().save(dir + "/dark-about.png");
        }
        QCOMPARE(Unreadable(&form), QStringList());
        QCOMPARE(Unreadable(&box), QStringList());
        // The windows' faces are the desktop's, not a light colour of their own.
        QCOMPARE(form.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
        QCOMPARE(box.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    }
};

QTEST_MAIN(DarkThemeTest)
#include "test_window_dark_theme.moc"
