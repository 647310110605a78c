#include "activities/framework/windows/PhraseFit.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/WrappedText.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace activity {

bool labelTextFits(const QLabel& label, const QFont& font, const QString& text)
{
    const int margin = label.margin();
    const QRect rect = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // One line is judged by its glyphs, so large digits fill a box as they are meant to.
    const QFontMetrics metrics(font);
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= rect.width())
        return metrics.tightBoundingRect(text).height() <= rect.height();
    if (label.wordWrap() && qobject_cast<const platform::ui::PlainLabel*>(&label)) {
        const QSizeF needed = platform::ui::wrappedTextSize(font, text, rect.width());
        return needed.width() <= rect.width() + 0.5 && needed.height() <= rect.height() + 0.5;
    }
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(rect, flags, text);
    return needed.width() <= rect.width() && needed.height() <= rect.height();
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
    while (points > kSmallestPhrasePoints && !allFit(points))
        points -= 0.5;
    points = std::max(points, kSmallestPhrasePoints);
    platform::ui::setFontPoints(label, points);
    return points;
}

qreal fitPhraseLabel(QLabel* label, const QStringList& texts)
{
    static const char* const kDesignPoints = "phraseDesignPoints";
    if (!label->property(kDesignPoints).isValid()) label->setProperty(kDesignPoints, label->font().pointSizeF());
    return fitPhraseLabel(label, label->property(kDesignPoints).toReal(), texts);
}

}  // namespace activity
