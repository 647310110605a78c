/*
 * Posts a left press and release at the target's centre, queued for the event loop rather than
 * delivered at once.
 */
#include "PostedInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

void postClick(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    // The release reports no button still held.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(target, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                             type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                             Qt::NoModifier));
}

}  // namespace testsupport
