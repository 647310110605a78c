#include "platform/ui/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace platform::ui {

namespace {

// Lays the text out in lines of `width`, from y = 0, in this wrap mode; returns
// the size it takes.
QSizeF layOut(QTextLayout& layout, Qt::Alignment alignment, qreal width, QTextOption::WrapMode mode)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(mode);
    layout.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, height};
}

// At blanks; a text with a word wider than a line is broken where each line
// ends instead, so the long word fills its lines from where it starts.
QSizeF layOut(QTextLayout& layout, Qt::Alignment alignment, qreal width)
{
    const QSizeF atBlanks = layOut(layout, alignment, width, QTextOption::WordWrap);
    if (atBlanks.width() <= width) return atBlanks;
    return layOut(layout, alignment, width, QTextOption::WrapAnywhere);
}

}  // namespace

QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width)
{
    QTextLayout layout(text, font);
    return layOut(layout, Qt::AlignLeft, width);
}

void drawWrappedText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text)
{
    QTextLayout layout(text, painter.font(), painter.device());
    const QSizeF size = layOut(layout, alignment, rect.width());
    qreal top = rect.top();
    if (alignment & Qt::AlignBottom)
        top = rect.bottom() + 1 - size.height();
    else if (alignment & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - size.height()) / 2;
    layout.draw(&painter, QPointF(rect.left(), top));
}

}  // namespace platform::ui
