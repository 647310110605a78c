#include "platform/ui/PlainLabel.h"

#include "platform/ui/WrappedText.h"

#include <QPainter>
#include <QStyle>

namespace platform::ui {

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : PlainLabel(parent) { setText(text); }

QRect PlainLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

void PlainLabel::paintEvent(QPaintEvent* event)
{
    if (!wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    drawWrappedText(painter, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), text());
}

PlainLabel* makePlainLabel(QWidget* parent, const QString& objectName, qreal points, bool bold,
                           Qt::Alignment alignment)
{
    auto* label = new PlainLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(alignment);
    setFontPoints(label, points, bold);
    return label;
}

void setFontPoints(QWidget* widget, qreal points)
{
    QFont font = widget->font();
    if (qFuzzyCompare(font.pointSizeF(), points)) return;
    font.setPointSizeF(points);
    widget->setFont(font);
}

void setFontPoints(QWidget* widget, qreal points, bool bold)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace platform::ui
