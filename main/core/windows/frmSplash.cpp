#include "main/core/windows/frmSplash.h"

#include "dvl_version.h"
#include "shared/TileBackground.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/WindowPictures.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

using platform::ui::twipsToPixels;
using startup::modMain;

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& twips, int points, bool bold,
                  Qt::Alignment alignment)
{
    // Builds a labelled plain-text label, then converts its twip rectangle to pixels for its fixed
    // place.
    QLabel* label = platform::ui::makePlainLabel(parent, QString::fromLatin1(name), points, bold, alignment);
    label->setGeometry(twipsToPixels(twips));
    return label;
}

}  // namespace

frmSplash::frmSplash(const QPixmap& logo, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      // The version is short; the copyright line takes the rest of the row, room its
      // Spanish wording needs.
      lblVersion_(makeLabel(this, "lblVersion", {480, 4260, 1200, 300}, 8, false, Qt::AlignLeft)),
      lblCopyRight_(makeLabel(this, "lblCopyRight", {1680, 4260, 5040, 300}, 8, false, Qt::AlignRight)),
      imgLogo_(makeLabel(this, "imgLogo", {1740, 300, 3720, 900}, 10, false, Qt::AlignCenter)),
      lblCatchyWord_{makeLabel(this, "lblCatchyWord0", {270, 1380, 6720, 540}, 18, true, Qt::AlignCenter),
                     makeLabel(this, "lblCatchyWord1", {240, 1350, 6720, 540}, 18, true, Qt::AlignCenter)},
      lblLoading_(makeLabel(this, "lblLoading", {480, 2100, 6240, 300}, 10, true, Qt::AlignLeft)),
      txtStatus_(new QPlainTextEdit(this)),
      picture_(windowBackground())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmSplash");
    setWindowTitle(modMain.gProductTitle);
    // The whole window is 7200 by 4800 twips; every child rectangle above fits inside that.
    setFixedSize(twipsToPixels(QSize(7200, 4800)));

    lblVersion_->setText(versionText(DVL_VERSION_MAJOR, DVL_VERSION_MINOR, DVL_VERSION_REVISION));
    lblCopyRight_->setText(
        QCoreApplication::translate("Lessondesk", "Copyright \u00a9 2026 Dravolin. All rights reserved."));
    imgLogo_->setPixmap(logo);
    const QString slogan =
        sloganText(modMain.gCaptions[caption::SplashSlogan], modMain.gProductTitle, modMain.gInterfaceLanguage);
    // The two labels carry the same slogan: the first, offset and grey, is its shadow.
    lblCatchyWord_[0]->setStyleSheet("color: #9aa9b8;");
    lblCatchyWord_[1]->setStyleSheet("color: #1f4e9c;");
    for (QLabel* label : lblCatchyWord_) label->setText(slogan);
    // Raising the second label draws the coloured text over its grey shadow.
    lblCatchyWord_[1]->raise();
    lblLoading_->setText(modMain.gCaptions[caption::SplashLoading]);

    txtStatus_->setObjectName("txtStatus");
    txtStatus_->setReadOnly(true);
    // The log never takes the focus, so key presses reach the window.
    txtStatus_->setFocusPolicy(Qt::NoFocus);  // keys go to the window, which closes on any key
    txtStatus_->setGeometry(twipsToPixels(QRect(480, 2430, 6240, 1650)));
    // Lets the window itself take the keyboard focus so its key handler runs.
    setFocusPolicy(Qt::StrongFocus);
}

QString frmSplash::versionText(int major, int minor, int revision)
{
    // Numbers are printed as plain integers: 2, 0, 15 gives "v.2.0.15".
    return QString("v.%1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString frmSplash::sloganText(const QString& caption25, const QString& productTitle,
                              edition::InterfaceLanguage interfaceLanguage)
{
    // For a title such as "X..... French", taking from index 9 leaves "French"; a title of nine or
    // fewer characters leaves nothing, giving "Learn !".
    QString language = productTitle.mid(9);
    if (interfaceLanguage == edition::InterfaceLanguage::Spanish)
        language = QLocale(QLocale::Spanish).toLower(language);
    return caption25 + ' ' + language + '!';
}

// Replaces the whole log, including lines already added.
void frmSplash::setStatus(const QString& text) { txtStatus_->setPlainText(text); }

// Inserted at the top rather than rewriting the whole log: start-up writes a
// line per subject, and rewriting made it grow with the square of their number.
void frmSplash::addProgressLine(const QString& line)
{
    QTextCursor cursor(txtStatus_->document());
    // Each new line goes above the previous ones, so the newest is first.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + '\n');
}

frmSplash::ProgressWriter frmSplash::progressWriter()
{
    // The writer may outlive the window; the guarded pointer turns null when the window is
    // deleted.
    QPointer<frmSplash> splash(this);
    return [splash](const QString& line) {
        // A closed but not yet deleted window is hidden, so writing stops as soon as it closes.
        if (splash && splash->isVisible()) splash->addProgressLine(line);
    };
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // Closing deletes the window, since it is marked delete-on-close.
    close();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    shared::TileBackgroundSplash(*this, picture_, modMain.gCaptions[caption::ErrorHeading]);
    QPainter frame(this);
    frame.setPen(QColor("#1f4e9c"));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the one-pixel frame
    // inside the window.
    frame.drawRect(rect().adjusted(0, 0, -1, -1));
}
