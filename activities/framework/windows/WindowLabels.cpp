/*
 * Thin wrappers over the platform's plain-label maker for the activity windows. makeColouredLabel
 * builds the same label through makeWindowLabel and then sets its text colour, so both share one
 * font and alignment path.
 */
#include "activities/framework/windows/WindowLabels.h"

#include "platform/ui/LabelLook.h"
#include "platform/ui/PlainLabel.h"

#include <QLabel>

namespace activity {

QLabel* makeWindowLabel(QWidget* parent, const char* objectName, qreal points, bool bold, Qt::Alignment alignment)
{
    return platform::ui::makePlainLabel(parent, QLatin1String(objectName), points, bold, alignment);
}

QLabel* makeColouredLabel(QWidget* parent, const char* objectName, qreal points, bool bold, const QColor& colour,
                          Qt::Alignment alignment)
{
    QLabel* label = makeWindowLabel(parent, objectName, points, bold, alignment);
    platform::ui::setTextColour(label, colour);
    return label;
}

}  // namespace activity
