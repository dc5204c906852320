// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small makers of the main window's widgets: each named for the
// accessibility tree and tests, and placed where the form puts it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

#include "ui/window_controls.h"

namespace mevrano::form_widgets {

template <class Widget>
Widget* Named(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Labels show their text as it is, never as markup.
inline QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = Named(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QFrame* Panel(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shadow bevel = QFrame::Raised) {
    auto* panel = Named(new QFrame(parent), name, geometry);
    panel->setFrameStyle(QFrame::Panel | bevel);
    return panel;
}

inline UnitList* UnitListBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* list = Named(new UnitList(parent), name, geometry);
    list->setUniformItemSizes(true);
    return list;
}

}  // namespace mevrano::form_widgets
