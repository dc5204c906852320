// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_controls.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextLayout>
#include <QtMath>

namespace mevrano {

namespace {

// Turns every request into "select this one row", which also becomes the
// current row, or refuses it: nothing may take away the last selected row.
class SingleRowSelection : public QItemSelectionModel {
public:
    SingleRowSelection(QAbstractItemModel* model, QObject* parent, std::function<void()> chosen)
        : QItemSelectionModel(model, parent), chosen_(std::move(chosen)) {}

    void select(const QModelIndex& index, SelectionFlags command) override {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override {
        const QModelIndex row = RowAskedFor(selection, command);
        if (!row.isValid()) return;
        SelectOnly(row);
        chosen_();
    }

    // The views move the current row alone before they select (NoUpdate);
    // the selection follows at once so the two never differ.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        QItemSelectionModel::setCurrentIndex(index, command);
        if (command == NoUpdate && index.isValid()) SelectOnly(index);
    }

private:
    // The one row a request would leave selected, or none when it would
    // deselect, clear or toggle the selected row off.
    QModelIndex RowAskedFor(const QItemSelection& selection, SelectionFlags command) const {
        const QModelIndexList indexes = selection.indexes();
        if (indexes.isEmpty()) return {};
        const QModelIndex row = indexes.last();
        if (command & Select) return row;
        if ((command & Toggle) && !isSelected(row)) return row;
        return {};
    }

    void SelectOnly(const QModelIndex& row) {
        QItemSelectionModel::select(QItemSelection(row, row), ClearAndSelect | Rows);
        if (currentIndex() != row) QItemSelectionModel::setCurrentIndex(row, NoUpdate);
    }

    std::function<void()> chosen_;
};

}  // namespace

UnitList::UnitList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The stock selection model stays a child of the list until it goes.
    setSelectionModel(new SingleRowSelection(model(), this, [this] { RowChosen(); }));
}

void UnitList::setCurrentRow(int row) {
    const QScopedValueRollback program(programSelecting_, true);
    QListWidget::setCurrentRow(row);
}

QItemSelectionModel::SelectionFlags UnitList::selectionCommand(const QModelIndex& index, const QEvent*) const {
    // Ctrl and Space never toggle the row off; a press beside the items
    // changes nothing.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

// A key press moves the current row and then selects it, and each step
// reaches the selection model: the choice is announced once, after the
// event. A choice made outside any event of ours (a screen reader's) is
// announced at once.
template <class Handler>
bool UnitList::ChoosingOnce(Handler&& handler) {
    if (handlingEvent_) return handler();
    bool chosen = false;
    bool handled = false;
    {
        const QScopedValueRollback handling(handlingEvent_, true);
        const QScopedValueRollback choice(chosenDuringEvent_, false);
        handled = handler();
        chosen = chosenDuringEvent_;
    }
    if (chosen) emit userSelected();
    return handled;
}

bool UnitList::event(QEvent* event) {
    return ChoosingOnce([&] { return QListWidget::event(event); });
}

bool UnitList::viewportEvent(QEvent* event) {
    return ChoosingOnce([&] { return QListWidget::viewportEvent(event); });
}

void UnitList::RowChosen() {
    if (programSelecting_) return;
    if (handlingEvent_)
        chosenDuringEvent_ = true;
    else
        emit userSelected();
}

int RowHeightFor(const QFont& font, const QStringList& texts, int minimum) {
    qreal tallest = minimum;
    for (const QString& text : texts) {
        // Laid out as the list's painter lays it out: a line's height spans
        // the highest ascent and the deepest descent of all its fonts.
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        tallest = std::max(tallest, line.height());
    }
    return qCeil(tallest);
}

OutputBox::OutputBox(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ForbiddenCursor);
}

void OutputBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    // Empty data: no widget of ours, nor any other program, takes the drop.
    // Qt deletes the drag when it ends.
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::MoveAction);
}

void OutputBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

void OutputBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        event->accept();
    else
        QLineEdit::mouseMoveEvent(event);
}

void OutputBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}

}  // namespace mevrano
