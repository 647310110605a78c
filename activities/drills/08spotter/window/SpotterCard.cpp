/*
 * Draws one card of the spotter table as a button and limits presses to its face. The shadow,
 * frame and face rectangles are twip constants from the layout, shifted so that the widget's
 * top-left is the origin and then turned into pixels. They are painted in that order, so each one
 * covers the one before. setCaption stores the text, gives screen readers a trimmed copy and
 * repaints; paintEvent draws the trimmed caption wrapped and centred in textRect. hitButton and
 * the double-click override decide which mouse events count as a press.
 */
#include "activities/drills/08spotter/window/SpotterCard.h"

#include "activities/drills/08spotter/rules/SpotterLayout.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedText.h"

#include <QMouseEvent>
#include <QPainter>

namespace spotter {

namespace {

// Colour numbers (&HBBGGRR) of the card's parts.
constexpr quint32 kFaceColour = 0x0000C0;
constexpr quint32 kHeldFaceColour = 0x000000;
constexpr quint32 kShadowColour = 0x404080;
constexpr quint32 kFrameColour = 0xC0C0FF;

// The widget spans the frame's corner to the shadow's far corner.
QRect widgetTwips() { return layout::kFrame.united(layout::kShadow); }

// The widget's top-left twip becomes (0, 0), so layout::kFrame, which holds that corner, starts at
// the widget's own origin once converted to pixels.
QRect localPixels(const QRect& twips)
{
    return platform::ui::twipsToPixels(twips.translated(-widgetTwips().topLeft()));
}

}  // namespace

SpotterCard::SpotterCard(QWidget* parent) : QAbstractButton(parent)
{
    // Tab and clicks can both give the card focus, and paintEvent marks a focused face with a
    // dotted rectangle.
    setFocusPolicy(Qt::StrongFocus);
    QFont font = this->font();
    font.setPointSize(12);
    font.setBold(true);
    setFont(font);
}

void SpotterCard::setCaption(const QString& caption)
{
    caption_ = caption;
    // Trimming drops the caption's leading newline, so the accessible name is the translation
    // alone.
    setAccessibleName(caption.trimmed());
    // The caption exists only in paintEvent, so without a repaint a new caption would stay unseen
    // until something else repainted.
    update();
}

QRect SpotterCard::faceRect() const { return localPixels(layout::kCard); }

// The text keeps 8 px from the face's sides and 4 px from its top and bottom.
QRect SpotterCard::textRect() const { return faceRect().adjusted(8, 4, -8, -4); }

// The hint covers frame and shadow together, and frmSpotter sizes the first card from it.
QSize SpotterCard::sizeHint() const { return platform::ui::twipsToPixels(widgetTwips().size()); }

void SpotterCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = 8;
    painter.setBrush(platform::ui::colorFromNumber(kShadowColour));
    painter.drawRoundedRect(localPixels(layout::kShadow), radius, radius);
    painter.setBrush(platform::ui::colorFromNumber(kFrameColour));
    painter.drawRoundedRect(localPixels(layout::kFrame), radius, radius);
    // isDown() is true only while a press that began on the face is held, because hitButton
    // rejects the frame and shadow.
    painter.setBrush(platform::ui::colorFromNumber(isDown() ? kHeldFaceColour : kFaceColour));
    const QRect face = faceRect();
    painter.drawRect(face);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The dotted marker sits just inside the face and is drawn with no brush, so the face
        // colour stays visible through it.
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
    // The caption's first line is empty; the translation is drawn in the middle.
    painter.setPen(Qt::white);
    painter.setFont(font());
    platform::ui::drawWrappedText(painter, textRect(), Qt::AlignCenter, caption_.trimmed());
}

// Presses on the frame or the shadow neither push the button nor emit clicked.
bool SpotterCard::hitButton(const QPoint& pos) const { return faceRect().contains(pos); }

// QWidget's default handler passes the double-click on as a second press; accepting it here
// without calling the base class stops that press.
void SpotterCard::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace spotter
