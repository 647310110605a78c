// The worksheet window in-process: the sheet built from the study list, the
// no-printer message, the font size menu, printing the whole sheet or the
// selection to a PDF file read back with pdftotext, a failed print, and exit.
#include "activities/puzzles/07sheetout/window/frmSheetout.h"

#include "activities/framework/testkit/ActivityWindowTest.h"
#include "platform/print/Printers.h"
#include "platform/print/RecordingPrintSurface.h"

#include "PdfText.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace sheetout;
using platform::ui::MessageAnswer;
using platform::ui::MessageIcon;

namespace {

// The printed lines as pdftotext lays them out, blanks squeezed, empty ones left out.
QStringList printedLines(const QString& pdfPath)
{
    // QString::simplified trims the ends and squeezes each run of blanks to one space, so the
    // sheet's "1)  phrase" is read back as "1) phrase"; the tests below therefore look for a
    // single space after the number.
    QStringList lines;
    for (const QString& line : testsupport::pdfText(pdfPath).split('\n')) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// Each test starts the fixture's window with a given count of study-list phrases and then inspects
// the message boxes it raised (boxes), the text box, the menus and the PDF written to pdfPath.
class SheetoutWindow : public activitytest::ActivityWindowTest {
protected:
    void TearDown() override
    {
        // Puts back the printer set that the tests replace, before the base teardown runs.
        platform::print::restorePrinters();
        ActivityWindowTest::TearDown();
    }

    // The desktop's printers, all writing the PDF file pdfPath; the one opened
    // goes to printedOn.
    void pdfPrinters(const QStringList& available, const QString& defaultName)
    {
        // Every printer in the list opens the same PDF file, so whichever one the window picks,
        // the file shows what it printed and printedOn shows which printer it was.
        platform::print::replacePrinters(available, defaultName, [this](const QString& printer, const QString& name) {
            printedOn = printer;
            return platform::print::openPdfFile(pdfPath, name);
        });
    }
    void pdfPrinter() { pdfPrinters({"Test PDF"}, "Test PDF"); }

    void start(int count) { ASSERT_TRUE(ActivityWindowTest::start(window, count)); }

    // Rows 4, 7, 8 and 9 are the rows the window itself uses for the no-printer, question, hint
    // and print-failed messages.
    QString caption(int row) const { return window.mCaptions(row); }

    // Selects lines first..last (0-based) of the text box.
    void selectLines(int first, int last)
    {
        // The selection starts at the start of block first and ends at the end of block last; a
        // block's length counts its trailing separator, so the -1 stops before the line break,
        // e.g. a block at position 20 of length 6 ends the selection at 25.
        QTextCursor cursor(window.txtBody()->document()->findBlockByNumber(first));
        const QTextBlock end = window.txtBody()->document()->findBlockByNumber(last);
        cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
        window.txtBody()->setTextCursor(cursor);
    }

    frmSheetout window;
    QString pdfPath = testsupport::sandboxDir() + "/printed.pdf";
    QString printedOn;
};

}  // namespace

TEST_F(SheetoutWindow, WithoutAPrinterTheSheetIsShownAfterTheMessage)
{
    // No printers, no default and no way to open one: printerName is empty, so startGame shows the
    // no-printer message before filling the sheet.
    platform::print::replacePrinters({}, "", nullptr);
    start(2);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, caption(4));
    EXPECT_EQ(boxes.shown()[0].buttons, platform::ui::MessageButtons::Ok);
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::None);
    const auto& phrases = launch.list.phrases;
    // Subject in capitals, a blank line, the target language, numbered phrases with two spaces
    // after the bracket, a blank line, then the interface language with the translations under the
    // same numbers.
    EXPECT_EQ(window.txtBody()->toPlainText(), "COLOURS\n\nFrench\n1)  " + phrases[0].phrase + "\n2)  " + phrases[1].phrase
                                                    + "\n\nEnglish\n1)  " + phrases[0].translation + "\n2)  "
                                                    + phrases[1].translation + "\n");

    // Printing is still offered; asking for it says again that there is no printer.
    window.mnuPrint()->trigger();
    // The third box is the no-printer message again, which the window shows only after a Yes, so
    // the question was answered Yes here and openPrinter then gave nothing.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[1].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown()[1].text, caption(7) + "\n\n" + caption(8));
    EXPECT_EQ(boxes.shown()[2].text, caption(4));
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(SheetoutWindow, ASpanishInterfaceHeadsBothPartsWithSpanishLanguageNames)
{
    interfaceLanguage = edition::InterfaceLanguage::Spanish;
    platform::print::replacePrinters({}, "", nullptr);
    start(1);
    const QStringList lines = window.txtBody()->toPlainText().split('\n');
    // With one phrase the lines are: 0 subject, 1 blank, 2 target-language heading, 3 phrase, 4
    // blank, 5 interface-language heading.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[2], "Francés");
    EXPECT_EQ(lines[5], "Español");
}

// The menus are the program's own texts: they follow the interface language,
// though the window is made before that language is known, and the how-to of
// the instruction window names them as they read.
TEST_F(SheetoutWindow, TheMenusAndTheHowToThatNamesThemFollowTheInterfaceLanguage)
{
    const QStringList english{"&File", "&Print", "E&xit", "&Font Size"};
    const QStringList spanish{"&Archivo", "&Imprimir", "&Salir", "&Tamaño de letra"};
    // Spanish comes first, so the English pass checks that the names are set again when the
    // language changes back, not just once.
    for (const auto& [language, texts] : {std::pair{edition::InterfaceLanguage::Spanish, spanish},
                                          std::pair{edition::InterfaceLanguage::English, english}}) {
        // A fresh window each pass, made before the language is set, as the comment above the test
        // says.
        frmSheetout sheet;
        interfaceLanguage = language;
        platform::print::replacePrinters({}, "", nullptr);
        ASSERT_TRUE(ActivityWindowTest::start(sheet, 1));
        const auto* file = sheet.findChild<QMenu*>("mnuFile");
        const auto* size = sheet.findChild<QMenu*>("mnuSize");
        ASSERT_TRUE(file && size);
        const QStringList shown{file->title(), sheet.mnuPrint()->text(), sheet.mnuExit()->text(), size->title()};
        EXPECT_EQ(shown.join(" | ").toStdString(), texts.join(" | ").toStdString())
            << edition::interfaceLanguageName(language).toStdString();
        const QString howTo = modals.instructions.value(1);
        for (const QMenu* menu : {file, size})
            EXPECT_TRUE(howTo.contains(QString(menu->title()).remove('&'))) << howTo.toStdString();
    }
}

TEST_F(SheetoutWindow, WithoutADefaultPrinterTheFirstAvailableOnePrints)
{
    // No default name is given, so the printer chosen is the first in the list, "Hall".
    pdfPrinters({"Hall", "Office"}, "");
    start(1);
    EXPECT_TRUE(boxes.shown().empty());  // no "no printer" message
    window.mnuPrint()->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);  // only the question
    EXPECT_EQ(printedOn, "Hall");
    EXPECT_TRUE(QFileInfo::exists(pdfPath));
}

TEST_F(SheetoutWindow, FontSizeMenuChecksOneItemAndSizesTheText)
{
    pdfPrinter();
    start(1);
    EXPECT_TRUE(boxes.shown().empty());
    // 14 points is the size at index 3, the item checked at start; index 6 is 32 points.
    EXPECT_EQ(window.txtBody()->font().pointSize(), 14);
    EXPECT_TRUE(window.mnuFontsize(3)->isChecked());
    window.mnuFontsize(6)->trigger();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(window.mnuFontsize(k)->isChecked(), k == 6) << k;
    EXPECT_EQ(window.txtBody()->font().pointSize(), 32);
}

TEST_F(SheetoutWindow, PrintsTheWholeEditedSheetWithHeaderAndPageNumbers)
{
    pdfPrinter();
    start(10);
    window.mnuFontsize(6)->trigger();  // 32 points: the sheet runs onto a second page
    window.txtBody()->appendPlainText("added by the learner");
    window.mnuPrint()->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);  // only the question

    const QString text = testsupport::pdfText(pdfPath);
    // pdftotext ends every page with a form feed; SkipEmptyParts drops the empty part after the
    // last one.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    for (const QString& page : {pages[0], pages[1]})
        EXPECT_TRUE(page.contains(launch.list.productTitle)) << page.toStdString();
    EXPECT_TRUE(pages[0].contains("Page 1"));
    EXPECT_TRUE(pages[1].contains("Page 2"));

    // Each numbered line is printed whole (the translations are short enough
    // for a line at 32 points).
    const QStringList lines = printedLines(pdfPath);
    const auto& phrases = launch.list.phrases;
    for (const QString& expected : {QString("COLOURS"), "10) " + phrases[9].translation, QString("added by the learner")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << lines.join('\n').toStdString();
    // The French phrase may be wrapped onto two lines at 32 points, so it is looked for in the
    // lines joined with spaces.
    EXPECT_TRUE(lines.join(' ').contains("10) " + phrases[9].phrase));
}

TEST_F(SheetoutWindow, PrintsOnlyTheSelectionWithItsLineBreaks)
{
    pdfPrinter();
    start(3);
    selectLines(3, 4);  // "1)  phrase 1" and "2)  phrase 2"
    window.mnuPrint()->trigger();

    const QStringList lines = printedLines(pdfPath);
    const auto& phrases = launch.list.phrases;
    const qsizetype first = lines.indexOf("1) " + phrases[0].phrase);
    ASSERT_GE(first, 0) << lines.join('\n').toStdString();
    // The selection's line break must survive: QTextCursor::selectedText gives it as a paragraph
    // separator, yet the two phrases have to come out on consecutive lines.
    EXPECT_EQ(lines.indexOf("2) " + phrases[1].phrase), first + 1);
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains(phrases[2].phrase));
    EXPECT_FALSE(all.contains(phrases[0].translation));
}

TEST_F(SheetoutWindow, AnsweringNoPrintsNothingAndAFailedJobIsReported)
{
    pdfPrinter();
    start(1);
    // A No makes the window return before it opens a printer, so no file is written.
    boxes.queueAnswer(MessageAnswer::No);
    window.mnuPrint()->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdfPath));

    // A surface that fails to start makes PrintText report that nothing was printed, which the
    // window shows as caption 9 with an exclamation icon.
    platform::print::replacePrinters({"Jammed"}, "Jammed", [](const QString&, const QString&) {
        auto surface = std::make_unique<platform::print::RecordingPrintSurface>();
        surface->failToStart("printer jammed");
        return surface;
    });
    window.mnuPrint()->trigger();
    // The two questions (No, then the default answer) and the failure message.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].text, caption(9));
    EXPECT_EQ(boxes.shown()[2].icon, MessageIcon::Exclamation);
}

TEST_F(SheetoutWindow, SurvivesATinyWindowAndExitDeletesItsSoundCopies)
{
    pdfPrinter();
    start(2);
    // 2 pixels is less than the menu height, so the text box height would be negative; the window
    // clamps it to 0.
    window.resize(3, 2);
    QApplication::processEvents();
    EXPECT_GE(window.txtBody()->height(), 0);
    window.resize(500, 400);
    QApplication::processEvents();
    EXPECT_GT(window.txtBody()->height(), 200);

    // The copy made for index 1 when the window started; exiting the window must remove it.
    const QString copy = copyPath(1);
    ASSERT_TRUE(QFileInfo::exists(copy));
    window.mnuExit()->trigger();
    EXPECT_EQ(endCodes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(copy));
}
