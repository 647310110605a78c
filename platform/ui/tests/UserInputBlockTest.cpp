/*
 * Checks that while a platform::ui::UserInputBlock exists, a posted button click and key press are
 * thrown away rather than held, while a zero-interval QTimer keeps firing during a test-clock
 * wait. Once the block is destroyed, the same kinds of input reach the widgets again. The clock
 * auto-advances, so runEventsFor returns after handling the pending events instead of waiting in
 * real time.
 */
#include "platform/ui/UserInputBlock.h"

#include "platform/ui/TestClock.h"

#include "PostedInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using testsupport::postClick;

// Maps a lowercase letter onto Qt::Key_A onward, so 'b' gives Qt::Key_A + 1. The event text
// carries the letter, which is what a QLineEdit inserts.
void postKey(QWidget* target, char letter)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(target, new QKeyEvent(type, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(letter)));
}

}  // namespace

TEST(UserInputBlock, DropsClicksAndKeysWhileTimersGoOn)
{
    platform::ui::TestClock clock;
    clock.setAutoAdvance(true);  // a wait handles the events there are, then its time is over
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("Press", &window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    int ticks = 0;
    QTimer timer;  // due at every turn of the event loop, whatever the time
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);

    {
        platform::ui::UserInputBlock block;
        postClick(button);
        postKey(edit, 'a');
        platform::ui::activeClock().runEventsFor(50);
        EXPECT_GT(ticks, 0);
    }
    // Delivers anything still queued once the block is gone; presses still at 0 and empty text
    // then show the input was dropped, not merely delayed.
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(edit->text(), "");

    // Afterwards input is acted on again.
    postClick(button);
    postKey(edit, 'b');
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(edit->text(), "b");
}
