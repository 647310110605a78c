/*
 * Builds the editable vocabulary worksheet and prints it. The constructor makes the text box and
 * menus, with empty menu texts that nameMenus fills in the interface language whenever that
 * language changes. startGame, overriding ActivityWindow, warns when no printer is named, turns
 * the activity's phrases into WorksheetPhrase values and lays them out with worksheetText. The
 * Font Size menu keeps exactly one item checked and sizes the text box font. Print asks a yes/no
 * question, opens a printer whose header is the product title and date, and sends the whole text
 * or the selection through CWordWrap in the text box's font, reporting a failed job.
 */
#include "activities/puzzles/07sheetout/window/frmSheetout.h"

#include "activities/puzzles/07sheetout/rules/CWordWrap.h"
#include "activities/puzzles/07sheetout/rules/SheetoutLayout.h"
#include "activities/puzzles/07sheetout/rules/WorksheetText.h"
#include "common/edition/Editions.h"
#include "platform/print/Printers.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/TranslatedName.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextStream>

#include <cstdio>

using platform::ui::MessageButtons;
using platform::ui::MessageIcon;
using namespace sheetout::layout;

namespace sheetout {

namespace {

// Caption rows of the activity's caption table.
enum Caption {
    // Rows of mCaptions used by this window; the tests read the same rows.
    kActivityName = 2,
    kNoPrinter = 4,
    kPrintQuestion = 7,
    kPrintHint = 8,
    kPrintFailed = 9,
};


QString shortDateToday()
{
    // The date comes from platform::ui::activeClock rather than the system clock directly, in the
    // system locale's short format; the one string is used both in the page header and by
    // CWordWrap.
    return QLocale::system().toString(platform::ui::activeClock().now().date(), QLocale::ShortFormat);
}

}  // namespace

activity::ActivitySetup sheetoutSetup()
{
    activity::ActivitySetup setup;
    setup.program = QStringLiteral("07sheetout");
    setup.centring = activity::Centring::AfterCaptions;
    setup.instructions = activity::InstructionRows{5, 6, 2, 3};
    return setup;
}

frmSheetout::frmSheetout(QWidget* parent)
    : ActivityWindow(sheetoutSetup(), parent), menuBar_(new QMenuBar(this)), txtBody_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmSheetout"));
    // Without autoFillBackground the palette's Window colour would not be painted behind the
    // widgets.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::ui::colorFromNumber(kBackColor));
    setPalette(palette);

    txtBody_->setObjectName(QStringLiteral("txtBody"));
    txtBody_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The start size must be the one whose menu item is checked in createMenus, both taken from
    // kStartSizeIndex.
    txtBody_->setFont(QFont(QStringLiteral("Arial"), kFontSizes[kStartSizeIndex]));
    platform::ui::setTranslatedAccessibleName(txtBody_, "Sheetout", QT_TRANSLATE_NOOP("Sheetout", "Worksheet"));
    createMenus();
    resize(platform::ui::twipsToPixels(QSize(kFormWidth, kFormHeight)));
}

frmSheetout::~frmSheetout() = default;

void frmSheetout::createMenus()
{
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Titles stay empty here because the interface language is not known yet; nameMenus sets them.
    mnuFile_ = menuBar_->addMenu(QString());
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuPrint_ = mnuFile_->addAction(QString());
    mnuPrint_->setObjectName(QStringLiteral("mnuPrint"));
    mnuFile_->addSeparator()->setObjectName(QStringLiteral("bar1"));
    mnuExit_ = mnuFile_->addAction(QString());
    mnuExit_->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuPrint_, &QAction::triggered, this, &frmSheetout::mnuPrint_Click);
    connect(mnuExit_, &QAction::triggered, this, &frmSheetout::unloadActivity);

    mnuSize_ = menuBar_->addMenu(QString());
    mnuSize_->setObjectName(QStringLiteral("mnuSize"));
    // One checkable item per entry of kFontSizes, named mnuFontsize0 upwards; k is captured by
    // value so each item passes its own index.
    for (std::size_t k = 0; k < kFontSizes.size(); ++k) {
        QAction* item = mnuSize_->addAction(QString::number(kFontSizes[k]));
        item->setObjectName(QStringLiteral("mnuFontsize%1").arg(k));
        item->setCheckable(true);
        item->setChecked(int(k) == kStartSizeIndex);
        connect(item, &QAction::triggered, this, [this, k] { mnuFontsize_Click(int(k)); });
        mnuFontsize_[k] = item;
    }
    platform::ui::whenLanguageChanges(this, [this] { nameMenus(); });
}

// The menus are named in the interface language, which is known only once the
// study list is read: they are named again when the language changes.
void frmSheetout::nameMenus()
{
    mnuFile_->setTitle(QCoreApplication::translate("Sheetout", "&File"));
    mnuPrint_->setText(QCoreApplication::translate("Sheetout", "&Print"));
    mnuExit_->setText(QCoreApplication::translate("Sheetout", "E&xit"));
    mnuSize_->setTitle(QCoreApplication::translate("Sheetout", "&Font Size"));
}

void frmSheetout::resizeEvent(QResizeEvent* event)
{
    ActivityWindow::resizeEvent(event);
    Form_Resize();
}

void frmSheetout::Form_Resize()
{
    // The text box fills the window below the menu; a window made very small
    // leaves it empty rather than negative.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    // The text box takes everything below the menu bar; std::max keeps a window shorter than the
    // menu from giving it a negative height.
    txtBody_->setGeometry(0, menuHeight, std::max(0, width()), std::max(0, height() - menuHeight));
}

bool frmSheetout::Check_Printer() const
{
    return !platform::print::printerName().isEmpty();
}

void frmSheetout::showNoPrinter()
{
    platform::ui::showMessage(mCaptions(kNoPrinter), MessageIcon::None, MessageButtons::Ok,
                              mCaptions(kActivityName), this);
}

void frmSheetout::startGame()
{
    // The message does not stop the start: the sheet is still built and Print stays available.
    if (!Check_Printer())
        showNoPrinter();

    QList<WorksheetPhrase> phrases;
    for (const activity::ActivityPhrase& phrase : this->phrases()) {
        phrases.append({phrase.text1, phrase.text2, phrase.text3});
    }
    // The two parts are headed by their languages, named as the interface names them.
    const auto heading = [this](const QString& language) {
        const QString name = edition::languageName(language, mInterfaceLanguage);
        // Only the first letter is raised: "español" becomes "Español".
        return platform::ui::ucase(name.left(1)) + name.mid(1);
    };
    const QString text =
        worksheetText(platform::ui::ucase(mSubject), heading(mTargetLanguage),
                     heading(edition::interfaceLanguageName(mInterfaceLanguage)), phrases);
    // The layout's CRLF breaks become single newlines so each line is one block of the text box.
    txtBody_->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtBody_->setFocus();
}

void frmSheetout::mnuFontsize_Click(int index)
{
    // The items are not in an exclusive group and triggering a checkable action toggles it, so all
    // are cleared and the chosen one set again; otherwise choosing the checked size would leave
    // none checked.
    for (QAction* item : mnuFontsize_)
        item->setChecked(false);
    mnuFontsize_[std::size_t(index)]->setChecked(true);
    QFont font = txtBody_->font();
    font.setPointSize(kFontSizes[std::size_t(index)]);
    txtBody_->setFont(font);
}

void frmSheetout::mnuPrint_Click()
{
    const QString question = mCaptions(kPrintQuestion) + QStringLiteral("\n\n") + mCaptions(kPrintHint);
    const auto answer = platform::ui::showMessage(question, MessageIcon::Question, MessageButtons::YesNo,
                                                  mCaptions(kActivityName), this);
    // Any answer other than Yes cancels without opening a printer.
    if (answer != platform::ui::MessageAnswer::Yes)
        return;

    const QString today = shortDateToday();
    const QString header = mProductTitle + QString(10, u' ') + today;
    auto printer = platform::print::openPrinter(header);
    // A printer that cannot be opened gets the same message as no printer at start.
    if (!printer) {
        showNoPrinter();
        return;
    }
    // Printing uses the size chosen in the Font Size menu, so a large size can run the sheet onto
    // more pages.
    printer->setFont(txtBody_->font().family(), txtBody_->font().pointSizeF());
    CWordWrap wrap(*printer, today);
    wrap.setHeaderText(header);
    // selectedText is empty when nothing is selected; textToPrint chooses between the whole text
    // and the selection.
    const QString text = textToPrint(txtBody_->toPlainText(), txtBody_->textCursor().selectedText());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintOutcome outcome = wrap.PrintText(text);
    // The wait cursor is restored before any failure message is shown.
    QApplication::restoreOverrideCursor();
    if (!outcome.printed) {
        // The detailed error goes only to stderr; the learner sees caption 9.
        std::fprintf(stderr, "07sheetout: printing failed: %s\n", qPrintable(outcome.error));
        platform::ui::showMessage(mCaptions(kPrintFailed), MessageIcon::Exclamation, MessageButtons::Ok,
                                  mCaptions(kActivityName), this);
    }
}

}  // namespace sheetout
