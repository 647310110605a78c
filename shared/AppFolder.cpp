/*
 * Returns the running program's folder with a single trailing slash.
 */
#include "shared/AppFolder.h"

#include "platform/files/Paths.h"

#include <QCoreApplication>

namespace shared {

QString App_Folder()
{
    return platform::withTrailingSlash(QCoreApplication::applicationDirPath());
}

}  // namespace shared
