#pragma once

#include <QPoint>
#include <QTreeWidget>

class QTreeWidgetItem;

namespace subjects {

// A tree widget that reports what the learner does the way the subject tree's
// rules expect: one click signal for every click on a node (also on the selected
// one, and only one for a double-click), keyboard moves reported as clicks, every
// press before the tree acts on it, and pointer moves. Selection made by the
// program reports nothing. A right press does nothing in the widget itself: it is
// reported as a press, so the window selects the node under the pointer, and then
// as a right press, so the window offers its menu for that node.
class SubjectTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit SubjectTreeWidget(QWidget* parent = nullptr);

signals:
    // Any button; item is the node under the pointer (null on empty space).
    void pressed(QTreeWidgetItem* item, Qt::MouseButton button);
    void nodeClicked(QTreeWidgetItem* item);
    void nodeDoubleClicked(QTreeWidgetItem* item);
    void rightPressed(QTreeWidgetItem* item, QPoint globalPos);
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onItemClicked(QTreeWidgetItem* item);

    bool inDoubleClick_ = false;
};

}  // namespace subjects
