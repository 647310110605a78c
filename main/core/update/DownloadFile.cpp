/*
 * Wraps platform::downloadFile so pending events run once first and the learner's input stays
 * blocked for the whole transfer.
 */
#include "main/core/update/DownloadFile.h"

#include "platform/net/Download.h"
#include "platform/ui/UserInputBlock.h"

#include <QCoreApplication>

namespace update {

bool Download_File(const QString& url, const QString& file, int timeoutMs)
{
    QCoreApplication::processEvents();
    const platform::ui::UserInputBlock block;
    return platform::downloadFile(url, file, timeoutMs);
}

}  // namespace update
