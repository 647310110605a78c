/*
 * Shrinks a phrase label's font in half-point steps from a design size until every text it may
 * show fits, stopping at kSmallestPhrasePoints. The one-argument overload records the label's
 * first font size in a property, so later fits for new texts start from that size again, not from
 * the last shrunk one.
 */
#include "activities/framework/windows/PhraseFit.h"

#include "platform/ui/PlainLabel.h"

#include <QLabel>

#include <algorithm>

namespace activity {

bool labelTextFits(const QLabel& label, const QFont& font, const QString& text)
{
    return platform::ui::labelTextLayout(label, font, text).fits();
}

qreal fitPhraseLabel(QLabel* label, qreal designPoints, const QStringList& texts)
{
    label->setWordWrap(true);
    QFont font = label->font();
    const auto allFit = [&](qreal points) {
        font.setPointSizeF(points);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return labelTextFits(*label, font, text); });
    };
    qreal points = designPoints;
    // From 14 points it tries 13.5, 13 and so on until every text fits; an empty list fits at once
    // and keeps the design size.
    while (points > kSmallestPhrasePoints && !allFit(points))
        points -= 0.5;
    // Keeps the result at the floor, even if the texts still do not fit there.
    points = std::max(points, kSmallestPhrasePoints);
    platform::ui::setFontPoints(label, points);
    return points;
}

qreal fitPhraseLabel(QLabel* label, const QStringList& texts)
{
    static const char* const kDesignPoints = "phraseDesignPoints";
    // Set only on the first call, before any fit has changed the font.
    if (!label->property(kDesignPoints).isValid()) label->setProperty(kDesignPoints, label->font().pointSizeF());
    return fitPhraseLabel(label, label->property(kDesignPoints).toReal(), texts);
}

}  // namespace activity
