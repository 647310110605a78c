#include "platform/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

namespace {

// Fills the band between `outer` and the same rectangle `width` pixels in.
void fillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(outer);
    ring.addRect(outer.adjusted(width, width, -width, -width));
    painter.fillPath(ring, colour);
}

}  // namespace

PictureButton::PictureButton(const QString& accessibleName, QWidget* parent) : QAbstractButton(parent)
{
    setAccessibleName(accessibleName);
    setText(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed)
{
    normal_ = normal;
    hover_ = hover;
    pressed_ = pressed;
    updateGeometry();
    update();
}

const QPixmap& PictureButton::currentPicture() const
{
    if (isDown() && !pressed_.isNull())
        return pressed_;
    if (hovered_ && !isDown() && !hover_.isNull())
        return hover_;
    return normal_;
}

QSize PictureButton::sizeHint() const
{
    return normal_.isNull() ? QSize(32, 32) : normal_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = currentPicture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
    if (!hasFocus())
        return;
    // The picture alone does not tell a keyboard learner where Enter or Space will
    // act. A dark band with a light line inside stands out on any picture.
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    fillRing(painter, outer, 2, Qt::black);
    fillRing(painter, outer.adjusted(2, 2, -2, -2), 1, Qt::white);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace platform::ui
