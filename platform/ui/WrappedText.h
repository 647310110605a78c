#pragma once

#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPainter;

namespace platform::ui {

// Plain text laid out in lines no wider than `width` pixels: broken at blanks,
// or, when a word is wider than a line, wherever a line ends, so a long phrase
// without blanks still shows whole.
QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width);

// Draws such text in the painter's font and pen within rect, placed by the
// alignment's horizontal and vertical parts.
void drawWrappedText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

}  // namespace platform::ui
