// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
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

// The frame around a window as the window manager drew it. Until it has, Qt
// reports the window itself or, while the frame is being made, a frame that
// does not even hold the window: then the window is counted with the frame
// of the window it belongs to, which the same window manager framed long
// before, so that a dialog stands centred from its first showing.
bool Framed(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return frame != window.geometry() && frame.contains(window.geometry());
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect FrameOf(const QWidget& window) {
    if (Framed(window)) return window.frameGeometry();
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const bool ownerFramed = owner && owner->isVisible() && Framed(*owner);
    return window.geometry().marginsAdded(ownerFramed ? FrameMargins(*owner) : QMargins());
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect client = window.geometry();
    const QRect frame = FrameOf(window);
    QRect centred = frame;
    centred.moveCenter(screen->availableGeometry().center());
    // Placed by the window's own corner: move() would take the frame's corner
    // or the window's depending on whether Qt believes it knows the frame.
    window.setGeometry(client.translated(centred.topLeft() - frame.topLeft()));
}

void CentreAsShown(QWidget& window) {
    CentreOnScreen(window);
    if (QWindow* handle = window.windowHandle()) new CentreWhenFramed(window, *handle);
}

}  // namespace mevrano
