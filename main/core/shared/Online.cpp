/*
 * Downloads a URL to a file, first handling pending events and then blocking user input until the
 * download returns.
 */
#include "main/core/shared/Online.h"

#include "platform/net/Download.h"
#include "platform/ui/UserInputBlock.h"

#include <QCoreApplication>

namespace shared {

bool Download_File(const QString& url, const QString& file, int timeoutMs)
{
    QCoreApplication::processEvents();
    const platform::ui::UserInputBlock block;
    return platform::downloadFile(url, file, timeoutMs);
}

}  // namespace shared
