#include "platform/ui/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// A text layout breaks lines only at U+2028, so every other line break becomes one.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator)})
        text.replace(lineBreak, QChar::LineSeparator);
    return text;
}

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

// Without wrapping, lines end only at the text's own breaks. With it, at
// blanks; a text with a word wider than a line is broken where each line ends
// instead, so the long word fills its lines from where it starts.
QSizeF layOut(QTextLayout& layout, Qt::Alignment alignment, qreal width, bool wrap)
{
    if (!wrap) return layOut(layout, alignment, width, QTextOption::NoWrap);
    const QSizeF atBlanks = layOut(layout, alignment, width, QTextOption::WordWrap);
    if (atBlanks.width() <= width) return atBlanks;
    return layOut(layout, alignment, width, QTextOption::WrapAnywhere);
}

// Across, each line's advance where alignment puts it (a last letter's ink may
// overhang it by a fraction of a pixel, as it does its advance anywhere); up
// and down, its glyphs.
QRectF whereItShows(const QTextLayout& layout, const QFontMetricsF& metrics)
{
    qreal left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF glyphs = metrics.tightBoundingRect(layout.text().mid(line.textStart(), line.textLength()));
        if (glyphs.height() <= 0) continue;
        const QRectF natural = line.naturalTextRect();
        const QRectF across(natural.left(), natural.top(), line.horizontalAdvance(), natural.height());
        const qreal baseline = line.y() + line.ascent();
        left = any ? std::min(left, across.left()) : across.left();
        right = any ? std::max(right, across.right()) : across.right();
        top = any ? std::min(top, baseline + glyphs.top()) : baseline + glyphs.top();
        bottom = any ? std::max(bottom, baseline + glyphs.bottom()) : baseline + glyphs.bottom();
        any = true;
    }
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)).translated(layout.position()) : QRectF();
}

}  // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, const QRect& rect, Qt::Alignment alignment,
                         bool wrap, QPaintDevice* device)
    : layout_(std::make_unique<QTextLayout>(withLineSeparators(text), font, device)),
      font_(font),
      device_(device),
      rect_(rect)
{
    size_ = layOut(*layout_, alignment, rect.width(), wrap);
    qreal top = rect.top();
    if (alignment & Qt::AlignBottom)
        top = rect.bottom() + 1 - size_.height();
    else if (alignment & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - size_.height()) / 2;
    layout_->setPosition(QPointF(rect.left(), top));
}

WrappedText::WrappedText(WrappedText&&) noexcept = default;
WrappedText& WrappedText::operator=(WrappedText&&) noexcept = default;
WrappedText::~WrappedText() = default;

QRectF WrappedText::paintedRect() const
{
    if (!painted_) painted_ = whereItShows(*layout_, QFontMetricsF(font_, device_));
    return *painted_;
}

bool WrappedText::fits() const
{
    // Less than a quarter of a pixel row past the edge leaves no ink that shows.
    constexpr qreal kUnseen = 0.25;
    const QRectF painted = paintedRect();
    return painted.isNull() || rect_.adjusted(-kUnseen, -kUnseen, kUnseen, kUnseen).contains(painted);
}

void WrappedText::draw(QPainter& painter) const { layout_->draw(&painter, QPointF(0, 0)); }

QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width)
{
    return WrappedText(text, font, QRect(0, 0, static_cast<int>(std::ceil(width)), 0), Qt::AlignLeft, true).size();
}

void drawWrappedText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text)
{
    WrappedText(text, painter.font(), rect, alignment, true, painter.device()).draw(painter);
}

}  // namespace platform::ui
