/*
 * Builds the sandboxed program folder for the tests. It holds the template store with captions,
 * system messages, tips and menu links; the user store, copied from that template; the subject and
 * custom stores; and two activities. The same text functions that fill the store also answer
 * caption and systemMessage, so a test compares what it reads with exactly what was written.
 */
#include "ProgramFolderFixture.h"

#include "dvl_version.h"
#include "common/edition/Editions.h"
#include "common/schema/Schema.h"
#include "common/schema/TemplateCaptions.h"
#include "main/users/store/UserStore.h"
#include "platform/store/Store.h"
#include "ActivityFolder.h"
#include "SubjectFixtures.h"
#include "TestEnvironment.h"

#include <QFile>

namespace {

// Rows 10 and 11 name the subject folders, the same in both columns.
QString captionText(int row, edition::InterfaceLanguage language)
{
    if (row == 10) return "Subjects";
    if (row == 11) return "My Subjects";
    // Every other row follows the pattern, so row 7 gives "Caption 7" in English or "Texto 7" in
    // Spanish.
    return QString(language == edition::InterfaceLanguage::Spanish ? "Texto %1" : "Caption %1").arg(row);
}

QString messageText(int row, edition::InterfaceLanguage language)
{
    return QString(language == edition::InterfaceLanguage::Spanish ? "Mensaje %1" : "Message %1").arg(row);
}

edition::InterfaceLanguage interfaceLanguage()
{
    // The edition of DVL_PROGRAM_CODE decides which column the tests expect; a Spanish interface
    // gives "Texto n".
    return edition::findEdition(DVL_PROGRAM_CODE)->interfaceLanguage;
}

}  // namespace

ProgramFolderFixture::ProgramFolderFixture() : programDir(testsupport::makeFolder("Lessondesk"))
{
    {
        // The inner block destroys this store before Dravolin.tpl is copied below.
        platform::Store store = platform::Store::create(programDir + "Dravolin.tpl");
        schema::createTemplateStore(store);
        // Rows go in order from 1 into a new table, so each caption's rowid equals its row number,
        // which tests rely on when they update a single caption.
        for (int row = 1; row <= caption::LastRow; ++row) {
            store.execute("INSERT INTO tblCaptions (English, Spanish) VALUES (?, ?)",
                          {captionText(row, edition::InterfaceLanguage::English),
                           captionText(row, edition::InterfaceLanguage::Spanish)});
        }
        for (int row = 1; row <= 2; ++row)
            store.execute("INSERT INTO tblSystemMessages (English, Spanish, link) VALUES (?, ?, ?)",
                          {messageText(row, edition::InterfaceLanguage::English),
                           messageText(row, edition::InterfaceLanguage::Spanish),
                           QString("page%1.htm").arg(row)});
        for (int row = 1; row <= 3; ++row) {
            QStringList columns, marks;
            platform::Params tips;
            // There is one column per program code, and each tip names its code: row 2 under code
            // X reads "Tip 2 for X".
            for (const QString& code : edition::programCodes()) {
                columns << code;
                marks << "?";
                tips.emplace_back(QString("Tip %1 for %2").arg(row).arg(code));
            }
            store.execute("INSERT INTO tblTips (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                          tips);
            store.execute("INSERT INTO tblMenu (English, Spanish, link) VALUES (?, ?, ?)",
                          {QString("Link %1").arg(row), QString("Enlace %1").arg(row),
                           QString("link%1.htm").arg(row)});
        }
    }
    // The user store: a copy of the template with its first user, the administrator.
    QFile::copy(programDir + "Dravolin.tpl", programDir + "Users.dat");
    users::UserStore userStore(programDir + "Users.dat");
    for (const auto& [first, last] : {std::pair{"Ada", "Admin"}, std::pair{"Ben", "Learner"}}) {
        users::ProfileForm form;
        form.firstName = first;
        form.lastName = last;
        userStore.addUser(form);
    }
    using namespace subjects::testing;
    const QString code = edition::findEdition(DVL_PROGRAM_CODE)->languageCode;
    const QString foodFile = "food." + code;
    makeSubjectStore(programDir + "Subjects/" + foodFile,
                     {{1, "le pain", "bread", std::nullopt}, {2, "le fromage", "cheese", QString("cheese, a")},
                      {3, "la pomme", "apple", std::nullopt}},
                     DVL_PROGRAM_CODE);
    makeSubjectStore(programDir + "Subjects/Colours." + code, tenPhrases("colour"), DVL_PROGRAM_CODE);
    testsupport::writeFile(programDir + "Subjects/notes.txt", "not a subject");
    // The group refers to food's phrases 1 and 3 by key and names food's store file, so it depends
    // on the store made above.
    GroupRow meal{"Meal", {{1, "le pain", "bread", std::nullopt}, {3, "la pomme", "apple", std::nullopt}}, foodFile};
    makeCustomStore(programDir + "My Subjects/Example.v" + code, {meal});
    using activitypanel::testing::addActivity;
    addActivity(programDir + "Activities/", {"01cardflip", "Flash Cards", "Tarjetas"});
    addActivity(programDir + "Activities/", {"05jumbler", "Letter Scramble", "Letras revueltas"});
}

QString ProgramFolderFixture::caption(int row)
{
    return captionText(row, interfaceLanguage());
}

QString ProgramFolderFixture::systemMessage(int row)
{
    return messageText(row, interfaceLanguage());
}
