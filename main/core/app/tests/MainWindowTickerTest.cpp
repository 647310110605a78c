/*
 * Drives the signed-in main window's ticker, link menu and start-up update check with Qt test
 * events. MainWindowTicker swaps the connectivity check for one that answers online and the URL
 * opener for one that only records each URL in opened, so page opening is observed rather than
 * performed. MainWindowUpdate also points the web base caption at a loopback HTTP server and
 * stores a known last check date. Each test first calls startUp or Form_Load, then moves the
 * ticker and menu timers on by hand with tickTimer.
 */
#include "main/core/app/frmMain.h"

#include "LoopbackHttpServer.h"
#include "MainWindowTreeFixture.h"
#include "TestEnvironment.h"
#include "dvl_version.h"
#include "main/core/startup/ModMain.h"
#include "main/core/startup/Registry.h"
#include "main/core/template/TemplateLoaders.h"
#include "main/core/ticker/TickerTables.h"
#include "platform/net/Browser.h"
#include "platform/net/Connectivity.h"
#include "platform/store/Store.h"
#include "platform/ui/TimerTicks.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using startup::modMain;

namespace {

class MainWindowTicker : public MainWindowTree {
protected:
    MainWindowTicker()
    {
        platform::setConnectivityCheck([] { return true; });
        platform::setUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    // Both hooks are emptied so that no later test calls an opener which writes into this
    // destroyed fixture's opened list.
    ~MainWindowTicker() override
    {
        platform::setUrlOpener({});
        platform::setConnectivityCheck({});
    }

    ticker::TickerView& view() const { return *window.tickerView(); }
    QLabel* lblMsg() const { return window.findChild<QLabel*>("lblMsg"); }
    QWidget* picMenu() const { return window.findChild<QWidget*>("picMenu"); }
    // Whether the ticker shows one of the two system messages.
    bool showsAMessage() const
    {
        // The fixture's messages are numbered texts in the edition's language, so matching either
        // one tells a message apart from a tip or the welcome line.
        const QString text = lblMsg()->text();
        return text == ProgramFolderFixture::systemMessage(1) || text == ProgramFolderFixture::systemMessage(2);
    }

    // Lets the ticker run from one text to the next, opened; the text shown.
    // The hold ends first where one runs (the welcome opens without one).
    QString nextText()
    {
        platform::ui::tickTimer(*view().Timer2());
        platform::ui::tickTimer(*view().Timer1(), 200);
        return lblMsg()->text();
    }

    // Every URL the opener was asked for, in order; tests clear it or rely on it starting empty.
    QStringList opened;
};

// Every shipped message and tip of both editions reads whole in the opened
// ticker: no line is cut off at its foot.
TEST_F(MainWindowTicker, EveryShippedTextFitsTheTicker)
{
    startUp();
    const QLabel& label = *lblMsg();
    // The template shipped with the program is read here, not the fixture's, so the real texts are
    // the ones measured.
    const QString shipped = testsupport::programDir() + "/Dravolin.tpl";
    QStringList texts;
    for (const char* language : {"English", "Spanish"}) {
        templatestore::SystemMessages messages;
        templatestore::Get_System_Messages(shipped, language, messages,
                                           {[](caption::Row) { return QString(); }, [](const QString&) {}, [] {}});
        for (int i = 1; i <= messages.mMessageCount; ++i) texts << messages.message(i);
    }
    // The tips of two program codes are added to the messages of both languages.
    for (const char* code : {"dvlfre", "dvlfra"}) {
        templatestore::Tips tips;
        templatestore::Get_Tips(shipped, code, tips);
        for (int i = 1; i <= tips.storedCount(); ++i) texts << tips.tip(i);
    }
    // Guards against a vacuous pass: if the shipped template gave no texts, the fit check below
    // would check nothing.
    ASSERT_GT(texts.size(), 20);
    for (const QString& text : texts) {
        // The ticker sizes each text's font by its length; the program's font is Liberation Sans.
        QFont font = label.font();
        font.setFamily("Liberation Sans");
        font.setPointSize(ticker::fontPointsFor(static_cast<int>(text.size())));
        // The rectangle 10000 pixels tall leaves the height unbounded, so the bounding rect
        // reports the full wrapped height at the label's width; the test fails when that height
        // exceeds the label's.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label.width(), 10000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), label.height()) << text.toStdString();
    }
}

TEST_F(MainWindowTicker, AfterSignInTheTickerCyclesTheTextsInOrder)
{
    startUp();
    // The welcome line is the Welcome caption, the product title and the signed-in user's name,
    // joined by spaces.
    const QString welcome = modMain.gCaptions[caption::Welcome] + " " + modMain.gProductTitle + " Ada Admin";
    EXPECT_EQ(lblMsg()->text(), welcome);
    EXPECT_TRUE(view().Timer1()->isEnabled());

    // 200 ticks of Timer1 replace the welcome with the first ticker text, after which the hold
    // timer Timer2 is running.
    platform::ui::tickTimer(*view().Timer1(), 200);
    EXPECT_EQ(lblMsg()->text(), modMain.gCaptions[caption::FirstTickerText]);
    EXPECT_TRUE(view().Timer2()->isEnabled());

    // Real draws: whatever they are, tips and messages each come in store order.
    QStringList tips, messages;
    // Any text that is neither a tip nor a system message fails the test.
    for (int turn = 0; turn < 40; ++turn) {
        const QString text = nextText();
        if (text.startsWith("Tip"))
            tips << text;
        else if (showsAMessage())
            messages << text;
        else
            ADD_FAILURE() << text.toStdString();
    }
    // Tips cycle through the fixture's three rows, so the i-th tip is row i % 3 + 1: i = 4 expects
    // "Tip 2 for " followed by the program code.
    for (int i = 0; i < tips.size(); ++i)
        EXPECT_EQ(tips[i], QString("Tip %1 for %2").arg(i % 3 + 1).arg(DVL_PROGRAM_CODE)) << i;
    // Messages cycle through the fixture's two rows, so i = 3 expects message 2.
    for (int i = 0; i < messages.size(); ++i)
        EXPECT_EQ(messages[i], ProgramFolderFixture::systemMessage(i % 2 + 1)) << i;
    EXPECT_GT(tips.size(), 2);
    EXPECT_GT(messages.size(), 2);

    // A message's link opens through the web page opener.
    while (!showsAMessage()) nextText();
    // The fixture links message n to pageN.htm, so the label's last character picks the page:
    // "Message 2" must open a URL ending in page2.htm.
    QTest::mouseClick(lblMsg(), Qt::LeftButton, {}, lblMsg()->rect().center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QString("page%1.htm").arg(lblMsg()->text().back()))) << opened[0].toStdString();

    // The next learner's welcome line leads nowhere.
    QTest::mouseClick(window.findChild<QPushButton*>("btnChangeUser"), Qt::LeftButton);
    // After Ben Learner signs in, the ticker shows his welcome line, and clicking it must leave
    // opened at its one earlier entry.
    signIn("Ben Learner");
    QTest::mouseClick(lblMsg(), Qt::LeftButton, {}, lblMsg()->rect().center());
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainWindowTicker, TheLinkMenuSlidesOutUnderThePointerAndBackOverTheWindow)
{
    startUp();
    ticker::LinkMenuView& menu = *window.linkMenu();
    // The parked menu's right edge sits at 100 twips from the window's left, so its x is that
    // offset minus the menu's width.
    const int parked = platform::ui::twipsToPixelsX(100) - picMenu()->width();
    ASSERT_EQ(picMenu()->x(), parked);
    EXPECT_EQ(window.findChild<QLabel*>("lblURL")->text(), ProgramFolderFixture::caption(caption::WebBase));

    // A point 3 pixels inside the parked menu's right edge starts the show timer.
    QTest::mouseMove(picMenu(), QPoint(picMenu()->width() - 3, 300));
    EXPECT_TRUE(menu.TimShowMenu()->isEnabled());
    // 20 ticks carry the menu out to -35 twips.
    platform::ui::tickTimer(*menu.TimShowMenu(), 20);
    EXPECT_EQ(picMenu()->x(), platform::ui::twipsToPixelsX(-35));

    // Over the ticker's panel the menu stays; over the window it goes back.
    QWidget* panel = window.findChild<QFrame*>("PicMsg");
    // The top right of PicMsg keeps the menu out; the window's bottom right corner starts the hide
    // timer, and 20 ticks bring the menu back to parked.
    QTest::mouseMove(panel, QPoint(panel->width() - 5, 5));
    EXPECT_FALSE(menu.TimHideMenu()->isEnabled());
    QTest::mouseMove(&window, QPoint(window.width() - 5, window.height() - 5));
    EXPECT_TRUE(menu.TimHideMenu()->isEnabled());
    platform::ui::tickTimer(*menu.TimHideMenu(), 20);
    EXPECT_EQ(picMenu()->x(), parked);

    // An entry's click opens its page.
    QTest::mouseMove(picMenu(), QPoint(picMenu()->width() - 3, 300));
    platform::ui::tickTimer(*menu.TimShowMenu(), 20);
    // lblMenu_1 carries the fixture's second link, so clicking it must open link2.htm.
    auto* entry = window.findChild<QLabel*>("lblMenu_1");
    ASSERT_NE(entry, nullptr);
    QTest::mouseMove(entry, entry->rect().center());
    EXPECT_TRUE(entry->font().underline());
    QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("link2.htm")) << opened[0].toStdString();
}

TEST_F(MainWindowTicker, OverTheSubjectTreeTheMenuStartsHidingAndTheTickerLinkLosesItsUnderline)
{
    startUp();
    ticker::LinkMenuView& menu = *window.linkMenu();
    while (!showsAMessage()) nextText();
    // A message is waited for first, because only its line is a link that takes an underline under
    // the pointer.
    QTest::mouseMove(lblMsg(), lblMsg()->rect().center());
    ASSERT_TRUE(lblMsg()->font().underline());
    QTest::mouseMove(picMenu(), QPoint(picMenu()->width() - 3, 300));
    ASSERT_TRUE(menu.TimShowMenu()->isEnabled());

    // Moving onto the tree's viewport must reverse the menu, with the hide timer on and the show
    // timer off, and must also clear the message's underline.
    QTest::mouseMove(widget->viewport(), widget->viewport()->rect().center());
    EXPECT_TRUE(menu.TimHideMenu()->isEnabled());
    EXPECT_FALSE(menu.TimShowMenu()->isEnabled());
    EXPECT_FALSE(lblMsg()->font().underline());
}

// The weekly check, from the real start-up against a loopback server.
class MainWindowUpdate : public MainWindowTicker {
protected:
    MainWindowUpdate()
    {
        // The WebBase caption becomes the server's root URL in both languages, so the update file
        // and the download page are both asked of the loopback server; its rowid equals the
        // caption row because the fixture inserts the rows in order from 1.
        platform::Store store = platform::Store::open(fixture.programDir + "Dravolin.tpl", platform::OpenMode::ReadWrite);
        store.execute("UPDATE tblCaptions SET English = ?, Spanish = ? WHERE rowid = ?",
                      {server.url("/"), server.url("/"), int(caption::WebBase)});
        // A known last check date: the offline test expects it to be kept and the flagged test
        // expects it to be replaced.
        startup::Save_Reg_String(startup::programKey(DVL_PROGRAM_CODE), "DateChecked", "2024-02-26");
    }

    static QString dateChecked()
    {
        return startup::Get_Reg_String(startup::programKey(DVL_PROGRAM_CODE), "DateChecked");
    }
    QByteArray updatePath() const
    {
        // With version major M, minor N and revision R this gives /updates/Ver_M_N_R.txt, the file
        // the server answers.
        return QStringLiteral("/updates/Ver_%1_%2_%3.txt")
            .arg(DVL_VERSION_MAJOR)
            .arg(DVL_VERSION_MINOR)
            .arg(DVL_VERSION_REVISION)
            .toLatin1();
    }

    LoopbackHttpServer server;
};

TEST_F(MainWindowUpdate, AFlaggedUpdateEndsTheProgramAfterEitherAnswer)
{
    // A reply beginning with YES flags this version as ended; the text after the comma leads the
    // message box.
    server.respond(updatePath(), LoopbackHttpServer::response(200, "YES, This version has ended\r\n"));
    const QString page = server.url("/") + ProgramFolderFixture::caption(caption::DownloadPageName);
    // Each answer starts a fresh frmMain after resetting the date and clearing ends and opened, so
    // both starts are checked under the same conditions.
    for (const auto answer : {platform::ui::MessageAnswer::Yes, platform::ui::MessageAnswer::No}) {
        const bool yes = answer == platform::ui::MessageAnswer::Yes;
        startup::Save_Reg_String(startup::programKey(DVL_PROGRAM_CODE), "DateChecked", "2024-02-26");
        const std::size_t before = boxes.shown().size();
        ends.clear();
        opened.clear();
        boxes.queueAnswer(answer);
        frmMain starting(fixture.programDir);
        starting.Form_Load();
        EXPECT_EQ(dateChecked(), "2024-03-04") << yes;
        // Yes shows one box and opens the download page; No shows a second box and opens nothing;
        // either way the program ends once, with code 0.
        ASSERT_EQ(boxes.shown().size(), before + (yes ? 1 : 2)) << yes;
        EXPECT_EQ(boxes.shown()[before].text,
                  "This version has ended\n\n" + ProgramFolderFixture::caption(caption::OpenDownloadPage));
        EXPECT_EQ(opened, yes ? QStringList{page} : QStringList{}) << yes;
        EXPECT_EQ(ends, std::vector<int>{0}) << yes;
    }
}

TEST_F(MainWindowUpdate, AnInformingFlagLetsTheProgramGoOn)
{
    // An INFO reply shows one box, and answered Yes it opens the download page, yet the program
    // does not end and the sign-in window appears.
    server.respond(updatePath(), LoopbackHttpServer::response(200, "INFO, Version 9 is out\r\n"));
    boxes.queueAnswer(platform::ui::MessageAnswer::Yes);
    window.Form_Load();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(opened, QStringList{server.url("/") + ProgramFolderFixture::caption(caption::DownloadPageName)});
    EXPECT_TRUE(ends.empty());
    EXPECT_NE(signInWindow(), nullptr);
}

TEST_F(MainWindowUpdate, OfflineStartUpAsksNothing)
{
    // Offline, no request reaches the server, so even the YES reply is never read and the check
    // date stays as it was.
    platform::setConnectivityCheck([] { return false; });
    server.respond(updatePath(), LoopbackHttpServer::response(200, "YES, This version has ended\r\n"));
    window.Form_Load();
    EXPECT_TRUE(server.requested().isEmpty());
    EXPECT_EQ(dateChecked(), "2024-02-26");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(ends.empty());
}

}  // namespace
