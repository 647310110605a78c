/*
 * Turns the tree's mouse and key input into the signals SubjectTreeView listens to: a single click
 * or a keyboard move to another item both come out as nodeClicked, a left double-click as
 * nodeDoubleClicked, every press as pressed, and a right press as rightPressed instead of a normal
 * press. inDoubleClick_ is set by a double-click and cleared by the next press, and suppresses the
 * extra click Qt reports while that double-click ends.
 */
#include "main/core/subjects/view/SubjectTreeWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace subjects {

SubjectTreeWidget::SubjectTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tracking delivers move events without a button held, which pointerMoved needs.
    setMouseTracking(true);
    // Folders open and close on a single click; a double-click is for listening.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { onItemClicked(item); });
}

void SubjectTreeWidget::onItemClicked(QTreeWidgetItem* item)
{
    // The release that ends a double-click is not a second click.
    if (inDoubleClick_) return;
    emit nodeClicked(item);
}

void SubjectTreeWidget::mousePressEvent(QMouseEvent* event)
{
    inDoubleClick_ = false;
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    emit pressed(item, event->button());
    if (event->button() == Qt::RightButton) {
        // The right press never reaches the base class, so Qt neither moves the current item nor
        // starts a click; the selection is left to the view.
        emit rightPressed(item, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void SubjectTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only left double-clicks count; others are swallowed.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Set before the base class runs so that a click it reports, and the one from the following
    // release, are dropped.
    inDoubleClick_ = true;
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    QTreeWidget::mouseDoubleClickEvent(event);
    if (item) emit nodeDoubleClicked(item);
}

void SubjectTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QTreeWidget::mouseMoveEvent(event);
}

void SubjectTreeWidget::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    // Only a real move counts: a key that leaves the current item unchanged, such as Up on the
    // first row, runs no click rule.
    if (after && after != before) emit nodeClicked(after);
}

}  // namespace subjects
