// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mevrano {
namespace {

// Centres its window once more at the first exposure, then goes.
class CentreWhenFramed : public QObject {
public:
    CentreWhenFramed(QWidget& window, QWindow& handle) : QObject(&handle), window_(&window) {
        handle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            if (window_) CentreOnScreen(*window_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void CentreAsShown(QWidget& window) {
    CentreOnScreen(window);
    if (QWindow* handle = window.windowHandle()) new CentreWhenFramed(window, *handle);
}

}  // namespace mevrano
