// Two controls of the main window whose behaviour Qt's stock widgets lack.
#pragma once

#include <QLineEdit>
#include <QListWidget>

namespace mevrano {

// A unit list that tells the user's selection apart from the program's:
// userSelected() follows a mouse press on an item or a key that moves the
// current item, never setCurrentRow() called by the program.
class UnitList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    void userSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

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
