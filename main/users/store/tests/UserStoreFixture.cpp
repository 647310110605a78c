/*
 * Test helpers: a folder holding a freshly created template store, a data folder whose user store
 * is a byte copy of such a template, and a ProfileForm builder.
 */
#include "UserStoreFixture.h"

#include "TestEnvironment.h"
#include "common/schema/StoreFileNames.h"
#include "platform/files/FileCopy.h"
#include "platform/store/Store.h"
#include "common/schema/Schema.h"

namespace users::testing {

QString makeProgramFolder(const QString& name)
{
    const QString folder = testsupport::makeFolder(name);
    platform::Store store = platform::Store::create(folder + schema::kTemplateStoreFile);
    schema::createTemplateStore(store);
    return folder;
}

QString makeDataFolderWithStore(const QString& name)
{
    // The program folder gets the name plus "-program", so it is a different folder from the data
    // folder of the same test.
    const QString program = makeProgramFolder(name + QStringLiteral("-program"));
    const QString data = testsupport::makeFolder(name);
    platform::copyFile(program + schema::kTemplateStoreFile, data + schema::kUserStoreFile);
    return data;
}

ProfileForm profile(const QString& first, const QString& last, PasswordChoice choice,
                    const QString& password)
{
    // password2 repeats password, so the two password boxes of the form always agree.
    return ProfileForm{.firstName = first,
                       .lastName = last,
                       .passwordChoice = choice,
                       .password = password,
                       .password2 = password};
}

}  // namespace users::testing
