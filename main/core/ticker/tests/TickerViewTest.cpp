/*
 * Drives the ticker view and the link menu view on real widgets placed from twip rectangles, and
 * checks what the learner sees and what reaches the views' actions. The fixture records every
 * action call (pages opened, web addresses opened, clicks and hide requests), and both views
 * report into the same lists and counters. Timers are not left to run on their own: the helpers
 * fire them through platform::ui::tickTimer, a set number of times or until a condition holds, so
 * each test steps the ticker's two timers and the menu's show and hide timers itself.
 */
#include "main/core/ticker/view/LinkMenuView.h"
#include "main/core/ticker/view/TickerView.h"

#include "platform/ui/Colors.h"
#include "platform/ui/TimerTicks.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using platform::ui::twipsToPixels;
using ticker::TickerText;

namespace {

// A window with the ticker's panel and label, and the link menu with two
// entries and the web address, placed as on the main window.
class TickerViews : public ::testing::Test {
protected:
    TickerViews()
    {
        window.resize(twipsToPixels(QSize(9600, 7200)));
        tickerPanel->setGeometry(twipsToPixels(QRect(240, 240, 5175, 1170)));
        tickerLabel->setGeometry(twipsToPixels(QRect(120, 60, 4935, 1050)));
        menuPanel->setGeometry(twipsToPixels(QRect(0, 0, 3885, 9765)));
        address->setGeometry(twipsToPixels(QRect(240, 6600, 3400, 300)));
        address->setText("https://www.dravolin.example/");
        // The random source is scripted with one value, so the ticker's random choice comes out
        // the same on every run.
        tickerView.emplace(tickerPanel, tickerLabel, platform::RandomSource::scripted({(4 + 0.5) / 15}),
                           ticker::TickerView::Actions{[this] { ++hideRequests; },
                                                       [this](const QString& page) { pagesOpened << page; },
                                                       [this] { ++clicks; }});
        // Both views share pagesOpened and clicks, so a test that uses both sees one combined
        // record.
        menuView.emplace(menuPanel, address,
                         ticker::LinkMenuView::Actions{[this](const QString& page) { pagesOpened << page; },
                                                       [this](const QString& url) { addressesOpened << url; },
                                                       [this] { ++clicks; }});
        for (int i = 0; i < 2; ++i) {
            entries[i] = new QLabel(QString("Link %1").arg(i), menuPanel);
            entries[i]->setGeometry(twipsToPixels(QRect(720, 600 + 750 * i, 3000, 360)));
            // Each entry's Tag holds its page: entry 1 carries "link1.htm" and sits 750 twips
            // below entry 0, and a click on it must pass that Tag to the page action.
            entries[i]->setProperty("Tag", QString("link%1.htm").arg(i));
            menuView->addEntry(i, entries[i]);
        }
        window.show();
        // Hovering and clicking through QTest need the window on screen; a failure here is
        // reported but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Runs the ticker's step timer until the shown text changes.
    void toNextText()
    {
        const TickerText before = tickerView->rules().shown();
        // Compares the whole shown text with the one before and gives up after 200 ticks.
        platform::ui::tickTimerUntil(*tickerView->Timer1(), [&] { return !(tickerView->rules().shown() == before); }, 200);
    }

    // Runs the step timer until the panel is open.
    void toOpen()
    {
        // A fixed 200 ticks with no stop condition, well above the 63 ticks after which the first
        // test sees Timer1 stop with the panel open.
        platform::ui::tickTimer(*tickerView->Timer1(), 200);
    }

    // The pointer over the strip of the parked menu, and the menu slid out.
    void openMenu()
    {
        // Three pixels in from the right edge lies in the strip that stays visible, since the
        // parked panel shows only its last 100 twips at the window's left edge.
        QTest::mouseMove(menuPanel, QPoint(menuPanel->width() - 3, 2));
        platform::ui::tickTimer(*menuView->TimShowMenu(), 20);
    }

    QColor textColour(const QLabel* label) const { return label->palette().color(QPalette::WindowText); }

    QWidget window;
    QFrame* tickerPanel = new QFrame(&window);
    QLabel* tickerLabel = new QLabel(tickerPanel);
    QFrame* menuPanel = new QFrame(&window);
    QLabel* address = new QLabel(menuPanel);
    QLabel* entries[2] = {};
    QStringList pagesOpened;
    QStringList addressesOpened;
    int clicks = 0;
    int hideRequests = 0;
    std::optional<ticker::TickerView> tickerView;
    std::optional<ticker::LinkMenuView> menuView;
};

TEST_F(TickerViews, TheTickerDrawsEachTextAtItsSizeAndColourAndMovesItsPanel)
{
    tickerView->rules().queue({"Message 1", "page1.htm"});
    // The welcome text shows first although a message is queued; it is drawn at 12 points and the
    // step timer stays off until start.
    tickerView->showWelcome("Welcome to Dravolin French Ada Admin");
    EXPECT_EQ(tickerLabel->text(), "Welcome to Dravolin French Ada Admin");
    EXPECT_EQ(tickerLabel->font().pointSize(), 12);
    EXPECT_FALSE(tickerView->Timer1()->isEnabled());
    tickerView->start();
    EXPECT_TRUE(tickerView->Timer1()->isEnabled());
    EXPECT_EQ(tickerView->Timer1()->interval(), 30);

    EXPECT_TRUE(platform::ui::tickTimer(*tickerView->Timer1()));
    // One tick after start the panel is 1155 twips high; once the queued message takes over, the
    // panel drops to 15 twips and its Tag turns GODOWN.
    EXPECT_EQ(tickerPanel->height(), platform::ui::twipsToPixelsY(1155));
    toNextText();
    EXPECT_EQ(tickerLabel->text(), "Message 1");
    EXPECT_EQ(tickerLabel->property("Tag").toString(), "page1.htm");
    EXPECT_EQ(tickerLabel->font().pointSize(), 20);
    EXPECT_EQ(textColour(tickerLabel), platform::ui::qbColor(4));
    EXPECT_EQ(tickerPanel->height(), platform::ui::twipsToPixelsY(15));
    EXPECT_EQ(tickerPanel->property("Tag").toString(), "GODOWN");
    // Timer2's interval is 9 × 150 ms, and it stays off while Timer1 is moving the panel.
    EXPECT_EQ(tickerView->Timer2()->interval(), 9 * 150);
    EXPECT_FALSE(tickerView->Timer2()->isEnabled());

    // Exactly 63 ticks run before Timer1 turns itself off; then the Tag is GOUP and Timer2 takes
    // over, and one Timer2 tick switches Timer1 back on.
    EXPECT_EQ(platform::ui::tickTimer(*tickerView->Timer1(), 63), 63);
    EXPECT_FALSE(tickerView->Timer1()->isEnabled());
    EXPECT_TRUE(tickerView->Timer2()->isEnabled());
    EXPECT_EQ(tickerPanel->property("Tag").toString(), "GOUP");
    EXPECT_TRUE(platform::ui::tickTimer(*tickerView->Timer2()));
    EXPECT_TRUE(tickerView->Timer1()->isEnabled());
    EXPECT_TRUE(tickerView->Timer2()->isEnabled());
}

TEST_F(TickerViews, ALinkedTextIsUnderlinedPressedAndOpenedOthersAreNot)
{
    tickerView->rules().queue({"Message 1", "page1.htm"});
    tickerView->start();
    toNextText();
    toOpen();
    // The label's centre is where every hover and click of this test lands.
    const QPoint middle = tickerLabel->rect().center();

    QTest::mouseMove(tickerLabel, middle);
    EXPECT_TRUE(tickerLabel->font().underline());
    EXPECT_EQ(tickerLabel->cursor().shape(), Qt::PointingHandCursor);
    // Hovering the linked text also calls the hide action at least once.
    EXPECT_GE(hideRequests, 1);

    // Pressing changes the text colour and releasing changes it again; after the release the page
    // has been opened once and one click is counted.
    QTest::mousePress(tickerLabel, Qt::LeftButton, {}, middle);
    EXPECT_EQ(textColour(tickerLabel), platform::ui::colorFromNumber(0x0000FF));
    QTest::mouseRelease(tickerLabel, Qt::LeftButton, {}, middle);
    EXPECT_EQ(textColour(tickerLabel), platform::ui::colorFromNumber(0xFF0000));
    EXPECT_EQ(pagesOpened, QStringList{"page1.htm"});
    EXPECT_EQ(clicks, 1);

    tickerView->removeUnderline();
    EXPECT_FALSE(tickerLabel->font().underline());

    // The welcome line of the next learner leads nowhere.
    tickerView->showWelcome("Welcome Ben");
    // A welcome line clears the Tag, and with no page the label neither underlines, shows the hand
    // cursor, changes colour nor opens anything on hover or click.
    EXPECT_FALSE(tickerLabel->font().underline());
    EXPECT_EQ(tickerLabel->property("Tag").toString(), "");
    const QColor before = textColour(tickerLabel);
    QTest::mouseMove(tickerLabel, middle);
    EXPECT_FALSE(tickerLabel->font().underline());
    EXPECT_NE(tickerLabel->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(tickerLabel, Qt::LeftButton, {}, middle);
    EXPECT_EQ(textColour(tickerLabel), before);
    EXPECT_EQ(pagesOpened, QStringList{"page1.htm"});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TickerViews, TheMenuSlidesOutUnderThePointerAndBackWhenAskedTo)
{
    // The parked x puts the panel's right edge 100 twips into the window, whatever the panel's
    // width.
    const int parked = platform::ui::twipsToPixelsX(100) - menuPanel->width();
    EXPECT_EQ(menuPanel->x(), parked);
    EXPECT_EQ(menuView->TimShowMenu()->interval(), 2);

    QTest::mouseMove(menuPanel, QPoint(menuPanel->width() - 3, 2));
    EXPECT_TRUE(menuView->TimShowMenu()->isEnabled());
    // Sliding out takes exactly 16 ticks of the 2 ms timer and stops at -35 twips, so the panel's
    // left edge stays just off the window; hiding takes 16 ticks back to the parked place.
    EXPECT_EQ(platform::ui::tickTimer(*menuView->TimShowMenu(), 16), 16);
    EXPECT_FALSE(menuView->TimShowMenu()->isEnabled());
    EXPECT_EQ(menuPanel->x(), platform::ui::twipsToPixelsX(-35));

    menuView->startHiding();
    EXPECT_TRUE(menuView->TimHideMenu()->isEnabled());
    EXPECT_EQ(platform::ui::tickTimer(*menuView->TimHideMenu(), 16), 16);
    EXPECT_FALSE(menuView->TimHideMenu()->isEnabled());
    EXPECT_EQ(menuPanel->x(), parked);
}

TEST_F(TickerViews, MenuEntriesUnderlineOneAtATimeAndOpenTheirPages)
{
    openMenu();
    QTest::mouseMove(entries[0], entries[0]->rect().center());
    EXPECT_TRUE(entries[0]->font().underline());
    // Moving onto the second entry takes the underline off the first, and the show timer has
    // stopped since openMenu finished.
    QTest::mouseMove(entries[1], entries[1]->rect().center());
    EXPECT_FALSE(entries[0]->font().underline());
    EXPECT_TRUE(entries[1]->font().underline());
    EXPECT_FALSE(menuView->TimShowMenu()->isEnabled());

    // Menu entries turn black when pressed and white when released, and the release passes the
    // entry's Tag to the page action.
    QTest::mousePress(entries[1], Qt::LeftButton, {}, entries[1]->rect().center());
    EXPECT_EQ(textColour(entries[1]), QColor(Qt::black));
    QTest::mouseRelease(entries[1], Qt::LeftButton, {}, entries[1]->rect().center());
    EXPECT_EQ(textColour(entries[1]), QColor(Qt::white));
    EXPECT_EQ(pagesOpened, QStringList{"link1.htm"});

    QTest::mouseMove(address, address->rect().center());
    EXPECT_TRUE(address->font().underline());
    QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
    EXPECT_EQ(addressesOpened, QStringList{"https://www.dravolin.example/"});
    // The entry and the address together count two clicks.
    EXPECT_EQ(clicks, 2);

    // Moving back onto the panel's own corner takes every underline off.
    QTest::mouseMove(menuPanel, QPoint(2, 2));
    EXPECT_FALSE(entries[1]->font().underline());
    EXPECT_FALSE(address->font().underline());
}

}  // namespace
