// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two controls of the main window whose behaviour Qt's stock widgets lack.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

namespace mevrano {

// A unit list. Once it holds items it always has exactly one selected row,
// and that row is its current row, the one a conversion reads: every request
// to select, from the mouse, the keys or the accessibility interface, goes
// through its selection model, which makes it "select this one row" or
// refuses it. userSelected() follows every row chosen that way, once for
// each key press or click however many steps Qt takes to carry it out; the
// program's own setCurrentRow() raises nothing.
class UnitList : public QListWidget {
    Q_OBJECT
public:
    explicit UnitList(QWidget* parent = nullptr);

    // The program's choice of row. Hides QListWidget::setCurrentRow so that
    // every call through a UnitList is known to be the program's.
    void setCurrentRow(int row);

signals:
    void userSelected();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    void RowChosen();
    template <class Handler>
    bool ChoosingOnce(Handler&& handler);

    bool programSelecting_ = false;
    bool handlingEvent_ = false;
    bool chosenDuringEvent_ = false;
};

// The height a list row needs so that each of the texts shows whole in the
// font: the tallest line any of them lays out into, ascent plus descent,
// with every font a glyph falls back to counted; never below minimum.
int RowHeightFor(const QFont& font, const QStringList& texts, int minimum);

// The output box. A left press starts a drag that nothing accepts, and the
// press never reaches the box: a click neither focuses it, nor places the
// caret, nor selects. The keyboard reaches it through Tab as usual.
class OutputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OutputBox(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mevrano
