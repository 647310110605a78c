// A phrase label takes the largest size at which every text it will show is
// painted whole, its own line breaks counted.
#include "activities/framework/windows/PhraseFit.h"
#include "activities/framework/windows/WindowLabels.h"

#include "PaintedInk.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr qreal kDesignPoints = 22;

QLabel* answerLabel(QWidget& window, const QSize& size)
{
    QLabel* label = activity::makeWindowLabel(&window, "lblAnswer", kDesignPoints, true);
    label->setWordWrap(true);
    label->resize(size);
    return label;
}

}  // namespace

TEST(PhraseFit, ATextWithItsOwnLineBreakIsFittedAsTwoLinesAndPaintedWhole)
{
    struct Case {
        QString text;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("The phrase was: rose"), 1},
        {QStringLiteral("The phrase was:\r\nrose"), 2},
        {QStringLiteral("Computer: 7100\nAnn Lee: 6450"), 2},
        {QStringLiteral("\nWell done!"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.text).replace('\r', "\\r").replace('\n', "\\n").toStdString());
        QWidget window;
        // Room for one line of the design size.
        QLabel* label = answerLabel(window, {360, 0});
        label->resize(360, QFontMetrics(label->font()).height() + 4);
        const qreal points = activity::fitPhraseLabel(label, kDesignPoints, {c.text});
        label->setText(c.text);
        if (c.text.contains('\n'))
            EXPECT_LT(points, kDesignPoints);
        else
            EXPECT_EQ(points, kDesignPoints);

        const QImage painted = testsupport::painted(*label);
        EXPECT_EQ(testsupport::inkLines(painted).size(), std::size_t(c.lines));
        // Whole: the same text in the same font with room to spare paints as much ink.
        QLabel* roomy = answerLabel(window, {label->width(), 4 * label->height()});
        roomy->setFont(label->font());
        roomy->setText(c.text);
        EXPECT_EQ(testsupport::inkRect(painted).size(), testsupport::inkRect(testsupport::painted(*roomy)).size());
    }
}
