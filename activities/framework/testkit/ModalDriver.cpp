/*
 * Answers the activity's instruction, message and score windows without a user. The driver is an
 * application-wide event filter for its lifetime; when one of these windows is shown it queues
 * answer to run once the event loop turns, which is inside the window's own modal loop. answer
 * records what the window shows, may save a snapshot, lets the test's hook act first, and then
 * clicks the window's own button if it is still open. For the score window it then ticks the
 * window's timer until the window hides.
 */
#include "activities/framework/testkit/ModalDriver.h"

#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/frmInstructions.h"
#include "activities/framework/windows/frmMsg.h"
#include "activities/framework/windows/frmScores.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"

#include "PaintedInk.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace activitytest {

namespace {

// Enough ticks for any slide-out; a window still up after them is a fault the
// test sees.
constexpr int kMaxSlideTicks = 1000;

// Ink less than a quarter line tall is a dot or an accent over the line below it.
std::vector<QRect> answerLines(QLabel& answer)
{
    // With a font height of 20 pixels, ink under 5 pixels tall is not counted as a separate line.
    return testsupport::inkLines(testsupport::painted(answer), QFontMetrics(answer.font()).height() / 4);
}

ShownScores readScores(const frmScores& window)
{
    ShownScores shown;
    shown.top10 = window.lblTop10()->text();
    const QTreeWidget* list = window.ListView1();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(i)->text(c);
        shown.rows.push_back(cells);
        // With no row selected, selected keeps its default from ShownScores; if several rows are
        // selected, the last one wins.
        if (list->topLevelItem(i)->isSelected()) shown.selected = i;
    }
    return shown;
}

}  // namespace

ModalDriver::ModalDriver() { qApp->installEventFilter(this); }

ModalDriver::~ModalDriver() { qApp->removeEventFilter(this); }

bool ModalDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Show arrives before the modal loop starts, so answering here would click too early.
    if (event->type() == QEvent::Show &&
        (qobject_cast<frmInstructions*>(watched) || qobject_cast<frmMsg*>(watched) || qobject_cast<frmScores*>(watched))) {
        // Answered from inside the window's own modal loop, once it runs.
        QPointer<QWidget> window = static_cast<QWidget*>(watched);
        // The QPointer becomes null if the window is destroyed first, and passing this as context
        // drops the call if the driver is gone.
        QTimer::singleShot(0, this, [this, window] {
            if (window && window->isVisible()) answer(window);
        });
    }
    // Returning false lets the window still receive its Show event.
    return false;
}

void ModalDriver::answer(QWidget* modal)
{
    if (auto* window = qobject_cast<frmInstructions*>(modal)) {
        instructions = {window->lblTitle()->text(), window->lblbody()->text(), window->lblButton()->text()};
        if (onInstructions) onInstructions(*window);
        // A hook may close the window itself, so the click happens only while the window is
        // visible.
        if (window->isVisible()) QTest::mouseClick(window->imgButton(), Qt::LeftButton);
    } else if (auto* window = qobject_cast<frmMsg*>(modal)) {
        messages.push_back({window->lblMsg()->text(), window->lblmsg2()->text(), window->lblAnswer()->text(),
                            window->lblOK()->text(), answerLines(*window->lblAnswer())});
        // The count is taken after push_back, so the first message is saved as "message-1".
        snapshot(window, QStringLiteral("message-%1").arg(messages.size()));
        if (onMessage) onMessage(*window);
        if (window->isVisible()) QTest::mouseClick(window->lblOK(), Qt::LeftButton);
    } else if (auto* window = qobject_cast<frmScores*>(modal)) {
        scores.push_back(readScores(*window));
        snapshot(window, QStringLiteral("scores"));
        if (onScores) onScores(*window);
        if (!window->isVisible()) return;
        QTest::mouseClick(window->lblBegin(), Qt::LeftButton);
        // The click starts a slide-out driven by Timer1; ticking it directly, at most
        // kMaxSlideTicks times, finishes it without real waiting.
        platform::ui::tickTimerUntil(*window->Timer1(), [window] { return !window->isVisible(); }, kMaxSlideTicks);
    }
}

void snapshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("DVL_SNAPSHOT_DIR");
    // Snapshots are written only when DVL_SNAPSHOT_DIR is set; a "/" is added between folder and
    // name.
    if (!folder.isEmpty()) window->grab().save(folder + "/" + name + ".png");
}

}  // namespace activitytest
