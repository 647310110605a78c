#include "platform/ui/PictureButton.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::PictureButton;

namespace {

QPixmap filled(Qt::GlobalColor colour)
{
    QPixmap picture(40, 20);
    picture.fill(colour);
    return picture;
}

}  // namespace

TEST(PictureButton, ShowsThePictureOfItsState)
{
    PictureButton button("Popper");
    const QPixmap normal = filled(Qt::red);
    const QPixmap hover = filled(Qt::green);
    const QPixmap pressed = filled(Qt::blue);
    button.setPictures(normal, hover, pressed);
    button.show();
    EXPECT_EQ(button.sizeHint(), QSize(40, 20));
    EXPECT_EQ(button.currentPicture().cacheKey(), normal.cacheKey());

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.currentPicture().cacheKey(), hover.cacheKey());

    QSignalSpy clicked(&button, &PictureButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.currentPicture().cacheKey(), pressed.cacheKey());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button.currentPicture().cacheKey(), hover.cacheKey());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.currentPicture().cacheKey(), normal.cacheKey());
}

TEST(PictureButton, MissingStatePicturesFallBackToTheNormalOne)
{
    PictureButton button;
    const QPixmap normal = filled(Qt::red);
    button.setPictures(normal);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.currentPicture().cacheKey(), normal.cacheKey());
}

TEST(PictureButton, ScreenReadersFindItByItsName)
{
    PictureButton button("Spotter");
    button.setPictures(filled(Qt::red));
    button.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Spotter");
    EXPECT_EQ(accessible->role(), QAccessible::Button);
}

TEST(PictureButton, ADoubleClickIsOneClick)
{
    PictureButton button("Sound effects");
    button.setCheckable(true);
    button.setChecked(true);
    button.resize(40, 20);
    button.show();
    QSignalSpy pressed(&button, &PictureButton::pressed);
    QSignalSpy clicked(&button, &PictureButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseDClick(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button.isChecked());
    EXPECT_FALSE(button.isDown());

    // Two clicks apart are two clicks.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_TRUE(button.isChecked());
}

TEST(PictureButton, ShowsAFocusFrameOnlyWhileItHasTheFocus)
{
    QWidget window;
    auto* button = new PictureButton("Next", &window);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setPictures(filled(Qt::red));
    button->setGeometry(0, 0, 40, 20);
    auto* other = new PictureButton("Back", &window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(50, 0, 40, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto allRed = [button] {
        const QImage image = button->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::red)) return false;
        return true;
    };
    other->setFocus();
    EXPECT_TRUE(allRed());
    // As a learner moves it: with Tab, which lets the style show focus frames.
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_FALSE(allRed());
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_TRUE(allRed());
}
