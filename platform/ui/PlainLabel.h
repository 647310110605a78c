#pragma once

#include "platform/ui/WrappedText.h"

#include <QLabel>

namespace platform::ui {

// A label that always shows its text as plain text: phrases, names and captions
// come from data and must never be read as rich text. Its text's own line
// breaks start new lines. With word wrap on, a text holding a word wider than
// the label is broken where each line ends instead of being cut.
class PlainLabel : public QLabel {
    Q_OBJECT

public:
    explicit PlainLabel(QWidget* parent = nullptr);
    explicit PlainLabel(const QString& text, QWidget* parent = nullptr);

    // The rectangle the text is laid out in, in the label's font.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The rectangle a label lays its text out in when its font is `font`: inside
// its frame and margin, and the indent a framed label keeps on its aligned sides.
QRect labelTextRect(const QLabel& label, const QFont& font);

// The text as a plain label lays it out and paints it in this font. The one
// measure of a label's text: painting, fitting and layout checks all use it.
WrappedText labelTextLayout(const QLabel& label, const QFont& font, const QString& text);

// A named plain label with its font size in points, bold or not, and its alignment.
PlainLabel* makePlainLabel(QWidget* parent, const QString& objectName, qreal points, bool bold,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Sets a control's font size in points, fractions too (and weight), keeping the
// rest of its font.
void setFontPoints(QWidget* widget, qreal points);
void setFontPoints(QWidget* widget, qreal points, bool bold);

}  // namespace platform::ui
