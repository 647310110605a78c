#include "common/schema/Schema.h"

#include "common/edition/Editions.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

using platform::Store;

// The main program reads the tips of its edition from the column named by its
// code, so the template has exactly one column per edition, in table order.
TEST(Schema, TheTipColumnsAreTheProgramCodes)
{
    Store store = Store::create(testsupport::makeFolder("template") + "Dravolin.tpl");
    schema::createTemplateStore(store);
    QStringList columns;
    for (const platform::Row& row : store.query("SELECT name FROM pragma_table_info('tblTips') ORDER BY cid"))
        columns << row.at(0).toText();
    EXPECT_EQ(columns, edition::programCodes());
}

// Every caption table has a column for each edition's interface language.
TEST(Schema, EveryInterfaceLanguageIsACaptionColumn)
{
    for (const edition::Edition& row : edition::editions())
        EXPECT_TRUE(schema::isCaptionColumn(edition::interfaceLanguageName(row.interfaceLanguage)))
            << row.programCode.toStdString();
    EXPECT_FALSE(schema::isCaptionColumn("english"));
    EXPECT_FALSE(schema::isCaptionColumn("French"));
}
