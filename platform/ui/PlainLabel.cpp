/*
 * Paints a plain label's text through a WrappedText layout instead of QLabel's own text drawing.
 * The same layout is offered through labelTextRect and labelTextLayout, so code that measures a
 * label and the paint event agree. labelTextRect starts from the contents rect, takes the margin
 * off every side, then takes the indent off the aligned sides.
 */
#include "platform/ui/PlainLabel.h"

#include "platform/ui/WrappedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace platform::ui {

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : PlainLabel(parent) { setText(text); }

QRect PlainLabel::textRect() const { return labelTextRect(*this, font()); }

void PlainLabel::paintEvent(QPaintEvent* event)
{
    // A label naming a buddy keeps Qt's drawing, which underlines its shortcut letter.
    if (text().isEmpty() || buddy()) {
        // QLabel still paints an empty label and a buddy label itself.
        QLabel::paintEvent(event);
        return;
    }
    // QFrame::paintEvent draws only the frame, skipping QLabel's text. The text is then drawn in
    // the foreground role's colour.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    labelTextLayout(*this, font(), text()).draw(painter);
}

QRect labelTextRect(const QLabel& label, const QFont& font)
{
    const int m = label.margin();
    QRect rect = label.contentsRect().adjusted(m, m, -m, -m);
    int indent = label.indent();
    // For a framed label with no indent set, the indent is half an 'x' width minus the margin. For
    // example, an 8-pixel 'x' and a margin of 1 give 4 - 1 = 3. An unframed label with a negative
    // indent gets none.
    if (indent < 0 && label.frameWidth() > 0) indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        // visualAlignment turns leading and trailing into left and right for the layout direction,
        // so the indent lands on the correct side in right-to-left text.
        const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (alignment & Qt::AlignLeft) rect.setLeft(rect.left() + indent);
        if (alignment & Qt::AlignRight) rect.setRight(rect.right() - indent);
        if (alignment & Qt::AlignTop) rect.setTop(rect.top() + indent);
        if (alignment & Qt::AlignBottom) rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

WrappedText labelTextLayout(const QLabel& label, const QFont& font, const QString& text)
{
    // The label is the paint device only for its resolution, which reading does not change.
    return WrappedText(text, font, labelTextRect(label, font),
                       QStyle::visualAlignment(label.layoutDirection(), label.alignment()), label.wordWrap(),
                       const_cast<QLabel*>(&label));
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
    // Setting the size the widget already has is skipped, so no font change reaches the widget.
    if (qFuzzyCompare(font.pointSizeF(), points)) return;
    font.setPointSizeF(points);
    widget->setFont(font);
}

// Unlike the overload above, this one always calls setFont, even when size and weight are
// unchanged.
void setFontPoints(QWidget* widget, qreal points, bool bold)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace platform::ui
