#include "platform/ui/ClickLabel.h"

#include <QMouseEvent>

namespace platform::ui {

ClickLabel::ClickLabel(QWidget* parent) : PlainLabel(parent)
{
    // Without mouse tracking, move events arrive only while a button is held, so pointerMoved
    // would not fire on hover.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    down_ = true;
    emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !down_)
        return;
    down_ = false;
    emit released();
    // Dragging off the label before letting go emits released but not clicked.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// Accepting swallows the double-click's second press, so down_ stays false and no signal is
// emitted for it.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    event->accept();
}

}  // namespace platform::ui
