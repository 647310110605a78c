/*
 * Tests for opening web pages. A fixture fills the captions with a web base, an offline page name,
 * a connecting text and a page name, and replaces the URL opener with one that records each URL
 * together with the message box text showing at that moment. Connectivity is forced on or off per
 * test, and both hooks are reset afterwards.
 */
#include "main/core/windows/OpenWebPage.h"

#include "shared/AppFolder.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/MsgYesNo.h"
#include "main/core/windows/frmMsgBox.h"
#include "platform/net/Browser.h"
#include "platform/net/Connectivity.h"
#include "platform/ui/TestClock.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using startup::modMain;

namespace {

struct Opened {
    QUrl url;
    QString boxText;  // the "Connecting to" box showing when the page opened
};

class WebPages : public ::testing::Test {
protected:
    WebPages()
    {
        // Set before any wait is reached in the code under test.
        clock_.setAutoAdvance(true);
        std::vector<QString> rows(caption::LastRow);
        rows[90 - 1] = "update.htm";
        rows[154 - 1] = "Connecting to";
        rows[94 - 1] = "https://www.dravolin.example/";
        rows[95 - 1] = "offline.htm";
        modMain.gCaptions = startup::CaptionTable(rows);
        // Recording the box text at opening time proves the connecting box was showing before the
        // page opened.
        platform::setUrlOpener([this](const QUrl& url) {
            opened.push_back({url, visibleBoxText()});
            return true;
        });
    }
    ~WebPages() override
    {
        // Empty hooks put the opener and the connectivity check back for the tests that follow.
        platform::setUrlOpener({});
        platform::setConnectivityCheck({});
    }

    static void setOnline(bool online) { platform::setConnectivityCheck([online] { return online; }); }
    static QString visibleBoxText()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmMsgBox*>(window); box && box->isVisible()) return box->lblMsg()->text();
        return {};
    }

    std::vector<Opened> opened;

private:
    platform::ui::TestClock clock_;
};

}  // namespace

TEST_F(WebPages, OnlineOpensThePageUnderTheWebBaseAfterTheConnectingBox)
{
    setOnline(true);
    Open_Web_Page("activities.htm");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, QUrl("https://www.dravolin.example/activities.htm"));
    EXPECT_EQ(opened[0].boxText, "Connecting to https://www.dravolin.example/\nactivities.htm");
    // Empty means the connecting box was closed after the page opened.
    EXPECT_EQ(visibleBoxText(), "");
}

TEST_F(WebPages, TheConnectingBoxSpeaksTheInterfaceLanguage)
{
    std::vector<QString> rows(caption::LastRow);
    rows[94 - 1] = "https://www.dravolin.example/";
    rows[154 - 1] = "Conectando con";
    // The table is replaced whole, so only the web base and the Spanish connecting text are set
    // here.
    modMain.gCaptions = startup::CaptionTable(rows);
    setOnline(true);
    Open_Web_Page("faq.htm");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].boxText, "Conectando con https://www.dravolin.example/\nfaq.htm");
}

TEST_F(WebPages, OfflineOpensTheLocalPageWhateverPageWasAsked)
{
    setOnline(false);
    Open_Web_Page("subjects.htm");
    ASSERT_EQ(opened.size(), 1u);
    // Offline, the asked page is ignored and the offline caption's file in the application folder
    // is opened.
    EXPECT_EQ(opened[0].url, QUrl::fromLocalFile(shared::App_Folder() + "offline.htm"));
    // The box still names the asked page, not the offline one.
    EXPECT_EQ(opened[0].boxText, "Connecting to https://www.dravolin.example/\nsubjects.htm");
    EXPECT_EQ(visibleBoxText(), "");
}

// The yes/no window's Yes opens the update page from the captions, closes the window and plays a
// click sound without waiting.
TEST_F(WebPages, YesOfTheYesNoWindowClicksAndOpensItsPage)
{
    setOnline(true);
    auto* window = new MsgYesNo;
    window->show();
    window->btnYes()->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, QUrl("https://www.dravolin.example/update.htm"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(testsupport::soundRecord().contains("\tclick\tasync"));
    delete window;
}
