#include "platform/ui/ClickLabel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ClickLabel;

TEST(ClickLabel, ClicksOnAReleaseOverItAndOnceForADoubleClick)
{
    ClickLabel label;
    label.setText("Hear it again");
    label.resize(120, 30);
    label.show();
    QSignalSpy pressed(&label, &ClickLabel::pressed);
    QSignalSpy released(&label, &ClickLabel::released);
    QSignalSpy clicked(&label, &ClickLabel::clicked);

    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    // Let go away from the label: pressed and released, no click.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(clicked.count(), 1);

    // The second press of a double-click is neither a press nor a click.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 3);
    EXPECT_EQ(released.count(), 3);
    EXPECT_EQ(clicked.count(), 2);
}
