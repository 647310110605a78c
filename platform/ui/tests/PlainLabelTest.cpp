// A plain label's text as it is painted: its own line breaks, wrapping, and the
// measure every fit of its text is judged by, read back from the pixels.
#include "platform/ui/PlainLabel.h"

#include "PaintedInk.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using platform::ui::PlainLabel;
using testsupport::inkLines;
using testsupport::inkRect;
using testsupport::painted;

namespace {

// Black text on white, so its ink is plain to read back.
std::unique_ptr<PlainLabel> makeLabel(const QString& text, QSize size, Qt::Alignment alignment, bool wrap,
                                      qreal points = 14)
{
    // The label's font is set to the given points, 14 by default; every line-height expectation
    // below reads the font back from the label rather than assuming a size.
    auto label = std::make_unique<PlainLabel>(text);
    platform::ui::setFontPoints(label.get(), points);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    // Four pixels on each side, so a box one line tall needs the font's height plus 8, as the fit
    // test below builds it.
    label->setMargin(4);
    // Without a filled white window behind black text, the background would not be painted, and
    // ink could not be told from background in the pixels.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->resize(size);
    return label;
}

// The font's full line height: the distance expected between the tops of two successive lines.
int lineHeight(const PlainLabel& label) { return QFontMetrics(label.font()).height(); }

std::string shown(const QString& text)
{
    // A copy is taken because replace changes the string it is called on and text is const;
    // "a\r\nb" appears in a trace as a\r\nb on one line.
    return QString(text).replace('\r', "\\r").replace('\n', "\\n").toStdString();
}

// LF, CRLF, a lone CR, and the Unicode line and paragraph separators; each must give exactly one
// new line.
const QString kBreaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                           QString(QChar::LineSeparator), QString(QChar::ParagraphSeparator)};

}  // namespace

TEST(PlainLabel, EveryKindOfLineBreakStartsOneNewLineWrappedOrNot)
{
    for (const QString& lineBreak : kBreaks) {
        for (const bool wrap : {false, true}) {
            const QString text = QStringLiteral("Computer: 7100") + lineBreak + QStringLiteral("Ann Lee: 6450");
            // 400 by 120 is wide and tall enough for both lines unwrapped, so a third line of ink
            // could only come from a break counted twice.
            const auto label = makeLabel(text, {400, 120}, Qt::AlignLeft | Qt::AlignTop, wrap);
            SCOPED_TRACE(shown(text) + (wrap ? " wrapped" : " not wrapped"));

            const auto lines = inkLines(painted(*label));
            ASSERT_EQ(lines.size(), 2u);
            // One line below the other: "\r\n" is one break, not two.
            EXPECT_NEAR(lines[1].top() - lines[0].top(), lineHeight(*label), 1);
            // Both lines are left aligned, so their left edges match.
            EXPECT_NEAR(lines[1].left(), lines[0].left(), 1);
        }
    }
}

TEST(PlainLabel, ALeadingLineBreakLeavesABlankLineAboveTheText)
{
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "not wrapped");
        const auto alone = makeLabel(QStringLiteral("Well done!"), {300, 120}, Qt::AlignHCenter | Qt::AlignTop, wrap);
        // The same text with a leading CRLF. Centring is per line, so the ink should move down by
        // exactly one line and not sideways.
        const auto below = makeLabel(QStringLiteral("\r\nWell done!"), {300, 120}, Qt::AlignHCenter | Qt::AlignTop, wrap);
        const QRect aloneInk = inkRect(painted(*alone));
        const QRect belowInk = inkRect(painted(*below));
        EXPECT_NEAR(belowInk.top() - aloneInk.top(), lineHeight(*alone), 1);
        EXPECT_EQ(belowInk.left(), aloneInk.left());
    }
}

TEST(PlainLabel, ItsMeasureOfItsTextIsWhereItsInkIsPainted)
{
    struct Case {
        QString text;
        QSize size;
        Qt::Alignment alignment;
        bool wrap;
    };
    // The cases cover one line, a CRLF inside wrapped text, a leading LF, a single word wider than
    // its 120 px box, right-bottom alignment without wrapping, and a non-ASCII letter.
    const Case cases[] = {
        {QStringLiteral("Good job"), {200, 40}, Qt::AlignLeft | Qt::AlignVCenter, false},
        {QStringLiteral("The phrase was:\r\nrose"), {300, 120}, Qt::AlignCenter, true},
        {QStringLiteral("\nWell done! You answered every phrase."), {220, 160}, Qt::AlignHCenter | Qt::AlignTop, true},
        {QStringLiteral("Anticonstitutionnellementextraordinairement"), {120, 200}, Qt::AlignLeft | Qt::AlignTop, true},
        {QStringLiteral("Computer: 7100\r\nAnn Lee: 6450"), {300, 120}, Qt::AlignRight | Qt::AlignBottom, false},
        {QStringLiteral("Zu groß für mich"), {90, 80}, Qt::AlignHCenter | Qt::AlignVCenter, true},
    };
    for (const Case& c : cases) {
        const auto label = makeLabel(c.text, c.size, c.alignment, c.wrap);
        SCOPED_TRACE(shown(c.text));
        const QRectF measured = platform::ui::labelTextLayout(*label, label->font(), c.text).paintedRect();
        const QRect ink = inkRect(painted(*label));
        ASSERT_FALSE(ink.isEmpty());
        // Within a pixel of anti-aliasing up and down; across, a letter's ink
        // may stand a little inside or outside its advance.
        EXPECT_NEAR(ink.top(), measured.top(), 1.5);
        // QRect's bottom and right are its last pixel row and column, while QRectF's are its far
        // edges: ink rows 10 to 29 give bottom() 29, compared with 30.
        EXPECT_NEAR(ink.bottom() + 1, measured.bottom(), 1.5);
        EXPECT_NEAR(ink.left(), measured.left(), 2.5);
        EXPECT_NEAR(ink.right() + 1, measured.right(), 2.5);
    }
}

TEST(PlainLabel, ATextFitsOnlyWhereAllItsLinesDo)
{
    // One line of room, as tall as a line of the label's font.
    const QFont font = makeLabel({}, {}, {}, false)->font();
    // 260 px across and one line plus the 8 px of margins down: a second line of text, however it
    // arises, does not fit.
    const QSize oneLine(260, QFontMetrics(font).height() + 8);
    struct Case {
        QString text;
        bool wrap;
        bool fits;
    };
    // An over-long text fails both ways: unwrapped it is too wide, and wrapped it takes more
    // lines. A leading break fails because it makes a blank first line.
    const Case cases[] = {
        {QStringLiteral("The phrase was: rose"), false, true},
        {QStringLiteral("The phrase was: rose"), true, true},
        {QStringLiteral("The phrase was:\nrose"), false, false},
        {QStringLiteral("The phrase was:\r\nrose"), true, false},
        {QStringLiteral("\r\nrose"), true, false},
        {QStringLiteral("The phrase was: a rose in the garden of my neighbour"), true, false},
        {QStringLiteral("The phrase was: a rose in the garden of my neighbour"), false, false},
    };
    for (const Case& c : cases) {
        const auto label = makeLabel(c.text, oneLine, Qt::AlignLeft | Qt::AlignVCenter, c.wrap);
        SCOPED_TRACE(shown(c.text) + (c.wrap ? " wrapped" : " not wrapped"));
        EXPECT_EQ(platform::ui::labelTextLayout(*label, label->font(), c.text).fits(), c.fits);
    }
}
