#include "ui/window_controls.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace mevrano {

void UnitList::mousePressEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    // A left click selects even the item already selected; other buttons
    // count only when they moved the selection.
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    if (onItem && (event->button() == Qt::LeftButton || currentRow() != before))
        emit userSelected();
}

void UnitList::mouseMoveEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    if (currentRow() != before) emit userSelected();
}

void UnitList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before) emit userSelected();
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
