/*
 * A fixed-size Yes/No dialog with a centred, word-wrapped message, laid out in twips and painted
 * with the tiled window background. No simply closes it; Yes plays the click sound, opens the
 * upgrade page named in the caption table, and then closes.
 */
#include "main/core/windows/MsgYesNo.h"

#include "shared/Sound.h"
#include "shared/TileBackground.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/OpenWebPage.h"
#include "main/core/windows/WindowPictures.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using platform::ui::twipsToPixels;

MsgYesNo::MsgYesNo(QWidget* parent)
    : QDialog(parent),
      lblMsg_(new QLabel(this)),
      btnYes_(new QPushButton(QCoreApplication::translate("MsgYesNo", "Yes"), this)),
      btnNO_(new QPushButton(QCoreApplication::translate("MsgYesNo", "No"), this)),
      picture_(windowBackground())
{
    setObjectName("MsgYesNo");
    setFixedSize(twipsToPixels(QSize(5400, 1800)));
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setTextFormat(Qt::PlainText);
    lblMsg_->setWordWrap(true);
    lblMsg_->setAlignment(Qt::AlignCenter);
    lblMsg_->setGeometry(twipsToPixels(QRect(180, 90, 5040, 1080)));
    btnYes_->setObjectName("btnYes");
    btnYes_->setGeometry(twipsToPixels(QRect(1380, 1260, 1200, 375)));
    btnNO_->setObjectName("btnNO");
    btnNO_->setGeometry(twipsToPixels(QRect(2820, 1260, 1200, 375)));
    connect(btnNO_, &QPushButton::clicked, this, &QDialog::close);
    connect(btnYes_, &QPushButton::clicked, this, &MsgYesNo::btnYes_Click);
}

void MsgYesNo::btnYes_Click()
{
    shared::Play_Wave_Resource(QStringLiteral("click"), shared::kSoundAsync);
    Open_Web_Page(startup::modMain.gCaptions[caption::UpgradePageName]);
    close();
}

void MsgYesNo::paintEvent(QPaintEvent*)
{
    // Only the tiled background is drawn here; the label and buttons paint themselves as child
    // widgets.
    shared::TileBackground(*this, picture_);
}
