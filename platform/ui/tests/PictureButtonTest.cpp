/*
 * Tests PictureButton's state pictures, accessible name, double-click handling and focus frame.
 * The pictures are solid fills, and each state's picture is told apart by its pixmap cache key.
 * The focus test grabs the painted button and checks that no frame shows without focus. With Tab
 * focus, every side's frame must reach a contrast ratio of at least 4.5 against the fill, using
 * the ratio computed here.
 */
#include "platform/ui/PictureButton.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using platform::ui::PictureButton;

namespace {

// A solid 40 by 20 picture; its cache key identifies it when compared with currentPicture.
QPixmap filled(Qt::GlobalColor colour)
{
    QPixmap picture(40, 20);
    picture.fill(colour);
    return picture;
}

// Relative luminance and contrast ratio as accessibility guidance defines them.
double luminance(const QColor& colour)
{
    // Turns a 0 to 1 channel into linear light: values at or below 0.03928 scale linearly, others
    // follow the 2.4 power curve; for example 0.5 gives about 0.214.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black against white: (1 + 0.05) / (0 +
    // 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast with `background` among the first pixels in from the
// middle of each side: the frame must show on every side.
double weakestSide(const QImage& image, const QColor& background)
{
    const int w = image.width();
    const int h = image.height();
    // Each side starts at its middle edge pixel and walks six pixels inward. A side scores its
    // strongest pixel and the image scores its weakest side, so one side without a visible frame
    // fails the check.
    const QPoint starts[] = {{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}};
    const QPoint inward[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    double weakest = 1e9;
    for (int side = 0; side < 4; ++side) {
        // Starts at 1, the ratio of a colour to itself, so a side showing only background scores
        // 1.
        double strongest = 1;
        for (int step = 0; step < 6; ++step)
            strongest = std::max(strongest, contrast(image.pixelColor(starts[side] + inward[side] * step), background));
        weakest = std::min(weakest, strongest);
    }
    return weakest;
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

    // Enter and leave events go straight to the button, so hover changes without a real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.currentPicture().cacheKey(), hover.cacheKey());

    QSignalSpy clicked(&button, &PictureButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.currentPicture().cacheKey(), pressed.cacheKey());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    // The pointer is still over it after release, so the hover picture returns.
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
    // The double-click after the first click adds no press and no click, so the check toggles
    // once, to false, and the extra release does not leave the button down.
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


TEST(PictureButton, ShowsAPlainFocusFrameOnlyWhileItHasTheFocus)
{
    QWidget window;
    auto* button = new PictureButton("Next", &window);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(0, 0, 40, 20);
    auto* other = new PictureButton("Back", &window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(50, 0, 40, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Dark, light and coloured pictures, the flash cards' arrows among them.
    for (const QColor background : {QColor(Qt::red), QColor(Qt::white), QColor(Qt::black), QColor(0, 0, 128),
                                    QColor(128, 128, 128), QColor(255, 255, 192), QColor(0, 128, 0)}) {
        QPixmap picture(40, 20);
        picture.fill(background);
        button->setPictures(picture);
        // True when every grabbed pixel equals the fill, so nothing such as a frame is painted
        // over the picture.
        const auto plain = [button, background] {
            const QImage image = button->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) != background) return false;
            return true;
        };
        other->setFocus();
        EXPECT_TRUE(plain()) << background.name().toStdString();
        // As a learner moves it: with Tab, which lets the style show focus frames.
        QTest::keyClick(other, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        // Each side's strongest pixel near the edge must reach 4.5 against the fill.
        EXPECT_GE(weakestSide(button->grab().toImage(), background), 4.5) << background.name().toStdString();
        // Tab from the button moves focus back to other, after which the frame must be gone again.
        QTest::keyClick(button, Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
        EXPECT_TRUE(plain()) << background.name().toStdString();
    }
}
