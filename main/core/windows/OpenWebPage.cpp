/*
 * Shows a modeless "connecting to" box naming the web base and page, waits a second, then opens
 * the page under the web base when online, or else the offline page kept in the application
 * folder, and closes the box if it still exists.
 */
#include "main/core/windows/OpenWebPage.h"

#include "shared/AppFolder.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/frmMsgBox.h"
#include "platform/net/Browser.h"
#include "platform/net/Connectivity.h"
#include "platform/ui/Wait.h"

#include <QPointer>
#include <QUrl>

using startup::modMain;

void Open_Web_Page(const QString& page)
{
    const QString webBase = modMain.gCaptions[caption::WebBase];
    QPointer<frmMsgBox> box = new frmMsgBox;
    box->setHeightTwips(2000);
    box->setMessageFontSize(10);
    box->setMessage(modMain.gCaptions[caption::ConnectingTo] + ' ' + webBase + '\n' + page);
    box->showModeless();

    platform::ui::waitSeconds(1);

    if (platform::isConnected())
        platform::openUrl(QUrl(webBase + page));
    else
        platform::openUrl(QUrl::fromLocalFile(shared::App_Folder() + modMain.gCaptions[caption::OfflinePageName]));

    // The box deletes itself when closed, so if the learner pressed OK during the wait the pointer
    // is null and this close is skipped.
    if (box) box->close();
}
