#include "platform/ui/QtTranslations.h"
#include "platform/ui/TranslatedName.h"

#include "platform/store/Store.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

using namespace platform::ui;

namespace {

// The message of the error that opening a store that is not there throws.
QString missingStoreError()
{
    try {
        platform::Store::open(testsupport::makeFolder("no-store") + "Users.dat", platform::OpenMode::ReadWrite);
    } catch (const platform::StoreException& error) {
        return error.text();
    }
    return {};
}

void loadAndDeliver(QLocale::Language language)
{
    ASSERT_TRUE(loadQtTranslations(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

// The suite's own texts speak the interface language: an error of our store
// layer and an accessible name given before the language was known.
TEST(TranslatedTexts, SpanishGivesTheSuitesOwnTextsAndEnglishTakesThemBack)
{
    QWidget window;
    setTranslatedAccessibleName(&window, "Sheetout", QT_TRANSLATE_NOOP("Sheetout", "Worksheet"));
    EXPECT_EQ(window.accessibleName(), "Worksheet");
    EXPECT_TRUE(missingStoreError().startsWith("Cannot open store")) << missingStoreError().toStdString();

    loadAndDeliver(QLocale::Spanish);
    EXPECT_EQ(window.accessibleName(), "Hoja de ejercicios");
    EXPECT_TRUE(missingStoreError().startsWith("No se puede abrir el archivo de datos"))
        << missingStoreError().toStdString();
    EXPECT_TRUE(missingStoreError().endsWith(": el archivo no existe")) << missingStoreError().toStdString();
    EXPECT_EQ(QCoreApplication::translate("Lessondesk", "Administrator"), "Administrador");
    EXPECT_EQ(QCoreApplication::translate("Snake", "life %1").arg(3), "vida 3");

    loadAndDeliver(QLocale::English);
    EXPECT_EQ(window.accessibleName(), "Worksheet");
    EXPECT_TRUE(missingStoreError().startsWith("Cannot open store")) << missingStoreError().toStdString();
    EXPECT_TRUE(missingStoreError().endsWith(": the file does not exist")) << missingStoreError().toStdString();
}

// Texts the programs raise about their stores and start-up have their Spanish:
// a source changed in the code but not in the translation file would stay English.
TEST(TranslatedTexts, StoreAndStartUpTextsHaveTheirSpanish)
{
    const std::pair<const char*, const char*> texts[] = {
        {"Lessondesk", "Lessondesk cannot start: its interface texts cannot be read from\n%1\n\n%2\n\n"
                       "Please install the program again."},
        {"Lessondesk", "Interface text %1 is missing: %2"},
        {"Lessondesk", "Please report the following message to %1:\n\n"
                       "Error creating the APP DATA FOLDER. The App Data folder does not exist"},
        {"Lessondesk", "The list of users is in use by another program (an activity saving a result), so nothing "
                       "was deleted. Please close the activity and try again."},
        {"Lessondesk", "The user %1 is no longer in the user store \"%2\""},
        {"Lessondesk", "The user store \"%1\" is read-only"},
        {"Lessondesk", "The subject store %1 names no edition."},
        {"Lessondesk", "%1 has no table of custom subjects."},
        {"Activity", "Caption row %1 of %2 is missing: the store holds %3"},
        {"Activity", "Caption row %1 of %2 has no text"},
        {"Activity", "The configuration store %1 holds no captions"},
    };
    loadAndDeliver(QLocale::Spanish);
    for (const auto& [context, source] : texts)
        EXPECT_NE(QCoreApplication::translate(context, source), QString::fromUtf8(source)) << source;
    loadAndDeliver(QLocale::English);
}

// Qt's own file missing leaves Qt's texts English, never the suite's own.
TEST(TranslatedTexts, TheSuitesOwnTextsDoNotNeedQtsTranslationFile)
{
    EXPECT_FALSE(loadQtTranslations(QLocale::Spanish, testsupport::makeFolder("no-qt-translations")));
    EXPECT_EQ(QCoreApplication::translate("Popper", "Desert"), "Desierto");
    ASSERT_TRUE(loadQtTranslations(QLocale::English));
    EXPECT_EQ(QCoreApplication::translate("Popper", "Desert"), "Desert");
}
