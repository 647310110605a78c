#include "main/core/windows/frmSplash.h"

#include "dvl_version.h"
#include "main/core/startup/ModMain.h"
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using startup::modMain;

namespace {

void setUpCaptions()
{
    // Only the slogan and loading rows are filled; the rest stay empty.
    std::vector<QString> rows(149);
    rows[25 - 1] = "Let's learn";
    rows[53 - 1] = "Loading, please wait...";
    modMain.gCaptions = startup::CaptionTable(rows);
    modMain.gProductTitle = "Dravolin French";
}

// Runs the deletions queued by closing, so closed splash windows are really destroyed.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(SplashTexts, VersionAndSlogan)
{
    using edition::InterfaceLanguage;
    EXPECT_EQ(frmSplash::versionText(2, 0, 15), "v.2.0.15");
    EXPECT_EQ(frmSplash::versionText(10, 3, 0), "v.10.3.0");
    EXPECT_EQ(frmSplash::sloganText("Let's learn", "Dravolin French", InterfaceLanguage::English), "Let's learn French!");
    // A title too short to reach index 9 leaves the blank before "!" with nothing between.
    EXPECT_EQ(frmSplash::sloganText("Learn", "Dravolin", InterfaceLanguage::English), "Learn !");
    // Spanish writes a language's name in small letters within a sentence; the
    // product title keeps its capital.
    EXPECT_EQ(frmSplash::sloganText("¡A aprender", "Dravolin Francés", InterfaceLanguage::Spanish), "¡A aprender francés!");
    EXPECT_EQ(frmSplash::sloganText("¡A aprender", "Dravolin Alemán", InterfaceLanguage::Spanish), "¡A aprender alemán!");
}

TEST(Splash, ShowsVersionSloganInBothLabelsAndLoadingCaption)
{
    setUpCaptions();
    auto* splash = new frmSplash(QPixmap(16, 16));
    EXPECT_EQ(splash->lblVersion()->text(),
              frmSplash::versionText(DVL_VERSION_MAJOR, DVL_VERSION_MINOR, DVL_VERSION_REVISION));
    EXPECT_FALSE(splash->lblCopyRight()->text().isEmpty());
    const QLabel& version = *splash->lblVersion();
    // The widest version the test expects must fit the version label unclipped.
    EXPECT_LE(version.fontMetrics().horizontalAdvance(frmSplash::versionText(99, 99, 999)),
              version.contentsRect().width());
    EXPECT_EQ(splash->lblCatchyWord(0)->text(), "Let's learn French!");
    EXPECT_EQ(splash->lblCatchyWord(1)->text(), "Let's learn French!");
    EXPECT_EQ(splash->lblLoading()->text(), "Loading, please wait...");
    EXPECT_FALSE(splash->imgLogo()->pixmap().isNull());
    splash->close();
}

// The copyright line is the program's own text: it follows the interface language
// and is read whole on its one line.
TEST(Splash, TheCopyrightLineFollowsTheInterfaceLanguageAndFits)
{
    setUpCaptions();
    const std::pair<QLocale::Language, const char*> lines[] = {
        {QLocale::Spanish, "Copyright \u00a9 2026 Dravolin. Todos los derechos reservados."},
        {QLocale::English, "Copyright \u00a9 2026 Dravolin. All rights reserved."}};
    for (const auto& [language, line] : lines) {
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        ASSERT_TRUE(platform::ui::loadQtTranslations(language));
        auto* splash = new frmSplash(QPixmap(16, 16));
        const QLabel& label = *splash->lblCopyRight();
        EXPECT_EQ(label.text(), QString::fromUtf8(line));
        // The translated line must fit its one-row label.
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
        splash->close();
    }
    deleteClosedWindows();
}

TEST(Splash, ProgressLinesComeNewestFirstAndStopOnceClosed)
{
    setUpCaptions();
    auto* splash = new frmSplash(QPixmap());
    // The writer is taken before the window is shown.
    const frmSplash::ProgressWriter write = splash->progressWriter();
    splash->show();
    splash->setStatus("Please wait.  Loading");
    write("Loading Colours");
    write("Loading Food");
    // The status text stays last; each later line is inserted above it.
    EXPECT_EQ(splash->txtStatus()->toPlainText(), "Loading Food\nLoading Colours\nPlease wait.  Loading");

    QPointer<frmSplash> guard(splash);
    QTest::keyClick(splash, Qt::Key_Space);  // any key closes the splash
    EXPECT_FALSE(splash->isVisible());
    // The window is hidden but not yet deleted; this write must be ignored.
    write("Loading after close");
    deleteClosedWindows();
    EXPECT_TRUE(guard.isNull());
    // The window is deleted now; the writer must neither crash nor write.
    write("Loading after the window is gone");
}
