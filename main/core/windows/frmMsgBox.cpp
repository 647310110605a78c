/*
 * A fixed-width dialog with a word-wrapped plain-text message above a centred OK button, sized and
 * placed in twips. Callers set the message, font size and height, then show it modal or modeless.
 * Each box deletes itself when closed, so callers hold it through a QPointer. Layout is redone
 * whenever the height is set or the box is resized. The free function outside the class rewrites
 * the message of every visible box at once.
 */
#include "main/core/windows/frmMsgBox.h"

#include "shared/TileBackground.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/WindowPictures.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>

using platform::ui::twipsToPixels;
using platform::ui::twipsToPixelsX;
using platform::ui::twipsToPixelsY;

namespace {

constexpr int kWidthTwips = 5400;
constexpr int kDefaultHeightTwips = 1800;
constexpr int kButtonWidthTwips = 1200;
constexpr int kButtonHeightTwips = 375;
constexpr int kMarginTwips = 180;

// The suite's OK text in the interface language; "OK" before the captions are read.
QString okText()
{
    const QString text = startup::modMain.gCaptions[caption::OkOrDone];
    // An empty caption, as before the caption table is read, falls back to "OK".
    return text.isEmpty() ? QStringLiteral("OK") : text;
}

}  // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      lblMsg_(new QLabel(this)),
      btnOK_(new QPushButton(okText(), this)),
      picture_(windowBackground())
{
    // OK or any other close deletes the box.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmMsgBox");
    lblMsg_->setObjectName("lblMsg");
    // Markup such as "<b>" is shown as typed, not rendered.
    lblMsg_->setTextFormat(Qt::PlainText);
    lblMsg_->setWordWrap(true);
    lblMsg_->setAlignment(Qt::AlignCenter);
    setMessageFontSize(10);
    btnOK_->setObjectName("btnOK");
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::close);
    setFixedWidth(twipsToPixelsX(kWidthTwips));
    setHeightTwips(kDefaultHeightTwips);
}

void frmMsgBox::setMessage(const QString& text)
{
    lblMsg_->setText(text);
    lblMsg_->setAccessibleName(text);
}

void frmMsgBox::setMessageFontSize(int points)
{
    platform::ui::setFontPoints(lblMsg_, points);
}

void frmMsgBox::setHeightTwips(int twips)
{
    setFixedHeight(twipsToPixelsY(twips));
    // Places the children at once instead of waiting for a resize event.
    layOut();
}

void frmMsgBox::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    // Returns once the box is closed; by then it may already be deleted.
    exec();
}

void frmMsgBox::showModeless()
{
    setWindowModality(Qt::NonModal);
    show();
    raise();
}

void frmMsgBox::paintEvent(QPaintEvent*)
{
    shared::TileBackground(*this, picture_);
}

void frmMsgBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
    update();
}

void frmMsgBox::layOut()
{
    const int margin = twipsToPixelsX(kMarginTwips);
    const QSize button = twipsToPixels(QSize(kButtonWidthTwips, kButtonHeightTwips));
    // In twips, for the default height of 1800: the button top is 1800 - 180 - 375 = 1245, and the
    // label runs from 90 down to 1065, 5400 - 360 = 5040 wide.
    const int buttonTop = height() - margin - button.height();
    btnOK_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
    // The max keeps the label height from going negative when the box is set too short for the
    // button and margins.
    lblMsg_->setGeometry(margin, margin / 2, width() - 2 * margin, std::max(0, buttonTop - margin));
}

void setShownMessageWindowsText(const QString& text)
{
    // Checks each top-level window, so every showing message box gets the same text.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmMsgBox*>(shown); box && box->isVisible()) box->setMessage(text);
}
