/*
 * Checks regionalTime and regionalDate against fixed locales, checks that texts which are no ISO
 * date or "HH:mm:ss" time come back unchanged, and checks the system-locale default by rerunning
 * one test in child processes. Each child gets a different LANG. The child-run test names
 * SystemLocaleTimeHasNoBrackets by its full name, so renaming that test breaks it.
 */
#include "platform/text/RegionalDateTime.h"

#include "ChildRun.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

using platform::text::regionalDate;
using platform::text::regionalTime;

namespace {

// Narrow and no-break spaces some locales put before AM/PM read as a blank here.
QString plainSpaces(QString text) { return text.replace(QChar(0x202F), ' ').replace(QChar(0x00A0), ' '); }

}  // namespace

TEST(RegionalDateTime, TimesHaveSecondsAndNoZoneDatesTheShortForm)
{
    struct Case {
        const char* locale;
        const char* time;
        const char* date;
    };
    // en_US shows how the seconds go in: "h:mm AP" becomes "h:mm:ss AP", giving "3:26:13 PM". C
    // shows that its short date form spells the month.
    const Case cases[] = {
        {"es_ES", "15:26:13", "12/12/26"},   {"de_DE", "15:26:13", "12.12.26"},
        {"fr_FR", "15:26:13", "12/12/2026"}, {"en_US", "3:26:13 PM", "12/12/26"},
        {"C", "15:26:13", "12 Dec 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(plainSpaces(regionalTime("15:26:13", locale)), c.time);
        // A time with a leading zero in its minutes and zero seconds must keep both, whatever the
        // locale puts around them.
        EXPECT_EQ(regionalTime("09:05:00", locale).contains("05:00"), true);
        EXPECT_EQ(regionalDate("2026-12-12", locale), c.date);
    }
}

TEST(RegionalDateTime, TextsThatAreNoDateOrTimeStayAsStored)
{
    const QLocale spanish("es_ES");
    EXPECT_EQ(regionalDate("", spanish), "");
    EXPECT_EQ(regionalDate("12/12/2026", spanish), "12/12/2026");
    // Hour 25 makes QTime invalid, so the text comes back unchanged rather than wrapping to
    // another time.
    EXPECT_EQ(regionalTime("25:00:00", spanish), "25:00:00");
    EXPECT_EQ(regionalTime("", spanish), "");
}

// The system's locale is read once per process: each is tried in a child started
// with its LANG, running the check below.
TEST(RegionalDateTime, SystemLocaleTimeHasNoBrackets)
{
    // No locale argument, so the default QLocale::system() is used. The exact form varies by LANG,
    // so only the absence of brackets and the presence of the minutes and seconds are checked.
    const QString time = regionalTime("15:26:13");
    EXPECT_FALSE(time.contains('(') || time.contains(')')) << time.toStdString();
    EXPECT_TRUE(time.contains("26")) << time.toStdString();
    EXPECT_TRUE(time.contains("13")) << time.toStdString();
}

TEST(RegionalDateTime, UnderEachSystemLocaleTheTimeHasNoBrackets)
{
    for (const char* lang : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "C"}) {
        SCOPED_TRACE(lang);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Either of these would override LANG for time formats, so both are removed to let LANG
        // decide.
        environment.remove("LC_ALL");
        environment.remove("LC_TIME");
        environment.insert("LANG", lang);
        testsupport::expectPassesInChild("RegionalDateTime.SystemLocaleTimeHasNoBrackets", environment);
    }
}
