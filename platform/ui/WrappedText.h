#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace platform::ui {

// Plain text laid out in a rectangle, placed by the alignment's horizontal and
// vertical parts. Its own line breaks ("\n", "\r\n", "\r", U+2028, U+2029)
// always start a new line. With wrapping on, lines are no wider than the
// rectangle: broken at blanks or, when a word is wider than a line, wherever a
// line ends, so a long phrase without blanks still shows whole. What it paints
// and what it measures are one layout.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, const QRect& rect, Qt::Alignment alignment, bool wrap,
                QPaintDevice* device = nullptr);
    WrappedText(WrappedText&&) noexcept;
    WrappedText& operator=(WrappedText&&) noexcept;
    ~WrappedText();

    // The room its lines take, blank lines included.
    QSizeF size() const { return size_; }

    // Where it shows: across, the lines' advances where they are placed; up
    // and down, its glyphs, so a line is judged by its letters and not by the
    // empty room a font keeps above and below them. Empty for a text with no glyph.
    // Measured on first asking, so painting alone never pays for it.
    QRectF paintedRect() const;

    // Whether what shows stays within the rectangle it was laid out in.
    bool fits() const;

    // Draws it in the painter's pen.
    void draw(QPainter& painter) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    QFont font_;
    QPaintDevice* device_;
    QRectF rect_;
    QSizeF size_;
    mutable std::optional<QRectF> painted_;
};

// The size such text wrapped to `width` takes.
QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width);

// Draws such text, wrapped, in the painter's font and pen within rect.
void drawWrappedText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

}  // namespace platform::ui
