/*
 * Google Test checks of the main window's start-up, sign-in and closing, run on a program folder
 * prepared by the StartUp base class. Each test builds a frmMain on that folder, calls Form_Load,
 * then looks at the message boxes recorded in boxes, the end codes recorded in ends, the registry
 * and controls found by object name. Damaged template stores are run as one parameterised suite,
 * so each kind of damage must produce exactly one critical message and end code 1 before any
 * window appears. A few plain tests call static checks (checkRowsRead, screenIsTooSmall) with no
 * window at all.
 */
#include "main/core/app/frmMain.h"

#include "StartUpFixture.h"
#include "common/edition/Editions.h"
#include "dvl_version.h"
#include "common/schema/TemplateCaptions.h"
#include "main/core/startup/CaptionTable.h"
#include "main/core/startup/ModMain.h"
#include "main/core/startup/Registry.h"
#include "platform/store/Store.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/Twips.h"
#include "NamedPipe.h"
#include "QtTexts.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using startup::modMain;

namespace {

class StartUpTest : public StartUp {
protected:
    static QString setting(const QString& name)
    {
        return startup::Get_Reg_String(startup::programKey(DVL_PROGRAM_CODE), name, "<none>");
    }
    static bool splashShown()
    {
        // The splash is found by its object name among the top-level widgets, and it counts only
        // while visible.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmSplash" && window->isVisible()) return true;
        return false;
    }
};

// A label is tried first, then a button; a missing control yields a marker string, so the
// comparison fails with its name instead of dereferencing null.
QString textOf(const QWidget& window, const char* name)
{
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    if (auto* button = window.findChild<QPushButton*>(name)) return button->text();
    return "<no control " + QString(name) + ">";
}

}  // namespace

TEST_F(StartUpTest, ShowsTheWindowWithItsTextsFoldersAndRegistryValues)
{
    // This window is never signed in, so the checks below see the state that Form_Load leaves
    // behind.
    frmMain window(fixture.programDir);
    window.Form_Load();
    const QString dir = fixture.programDir;

    // The streamed message is built only on failure, and that is exactly when shown() is not
    // empty, so front() is valid there.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text.toStdString();
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(window.windowTitle(), edition::findEdition(DVL_PROGRAM_CODE)->productTitle);
    // The sign-in window is in front; the main window waits for a sign-in.
    EXPECT_NE(signInWindow(), nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(modMain.gProgramCode, DVL_PROGRAM_CODE);
    EXPECT_FALSE(splashShown());

    // The three folders are derived from the program folder: e.g. a folder "/p/" gives
    // "/p/Subjects/" and "/p/My Subjects/", stored in the registry and in modMain alike.
    EXPECT_EQ(setting("ProgramDir"), dir);
    EXPECT_EQ(setting("InstalledSubjectsDir"), dir + "Subjects/");
    EXPECT_EQ(setting("VirtualSubjectsDir"), dir + "My Subjects/");
    EXPECT_EQ(modMain.gDataDir, dir);
    EXPECT_EQ(modMain.gInstalledSubjectsDir, dir + "Subjects/");
    EXPECT_EQ(modMain.gVirtualSubjectsDir, dir + "My Subjects/");
    EXPECT_EQ(window.folders().activitiesDir, dir + "Activities/");

    const QString code = modMain.gLanguageCode;
    // Subject file names carry the language code as their extension; custom ones take a "v" before
    // it.
    EXPECT_EQ(window.installedSubjectFiles().entries(), QStringList({"Colours." + code, "food." + code}));
    EXPECT_EQ(window.customSubjectFiles().entries(), QStringList({"Example.v" + code}));
    EXPECT_EQ(window.activityPrograms().entries(), QStringList({"01cardflip", "05jumbler"}));
    EXPECT_EQ(window.lastActivity(), 1);

    // Caption texts are compared only for the English interface, where the prepared captions read
    // "Caption" followed by the row number, so each check names the row a control reads.
    if (modMain.gInterfaceLanguage == edition::InterfaceLanguage::English) {
        EXPECT_EQ(textOf(window, "lblSelectSubject"), "1. Caption 14");
        EXPECT_EQ(textOf(window, "lblSelectActivity"), "2. Caption 15");
        EXPECT_EQ(textOf(window, "lblCaption"), "Caption 20");
        EXPECT_EQ(textOf(window, "btnChangeUser"), "Caption 99");
        EXPECT_EQ(textOf(window, "btnCreateVirtualSubjects"), "Caption 65");
        EXPECT_EQ(textOf(window, "btnOpenSubjectsFolder"), "Caption 142");
        EXPECT_EQ(textOf(window, "lblMoreActs"), "Caption 114");
        EXPECT_EQ(window.pendingTickerText(), "Caption 63");
    }
    EXPECT_FALSE(window.findChild<QLabel*>("imgLogo")->pixmap().isNull());
    ASSERT_NE(window.findChild<QTreeWidget*>("TreeFolders"), nullptr);
    // The link menu is parked with 100 twips showing at the left edge.
    const QWidget* menu = window.findChild<QWidget*>("picMenu");
    // The right edge sits at 100 twips, so with a 3885-twip-wide menu its left edge is at 100 −
    // 3885 = −3785 twips.
    EXPECT_EQ(menu->x() + menu->width(), platform::ui::twipsToPixelsX(100));
}

TEST_F(StartUpTest, QtsOwnTextsFollowTheEditionsInterfaceLanguage)
{
    ASSERT_TRUE(testsupport::qtSpanishInstalled());
    frmMain window(fixture.programDir);
    // The program code is set before Form_Load, which picks the edition and so the interface
    // language; Qt's own button texts follow it, as OK becoming "Aceptar".
    window.setProgramCode("dvleng");  // an edition with a Spanish interface
    window.Form_Load();
    EXPECT_EQ(modMain.gInterfaceLanguage, edition::InterfaceLanguage::Spanish);
    EXPECT_EQ(testsupport::standardButtonText(QDialogButtonBox::Ok), "Aceptar");
    EXPECT_TRUE(ends.empty());
}

TEST_F(StartUpTest, RegistryValueDifferingOnlyInLetterCaseIsKept)
{
    const QString key = startup::programKey(DVL_PROGRAM_CODE);
    // An upper-cased ProgramDir is left as it was, while an InstalledSubjectsDir pointing
    // elsewhere is replaced by the program folder's own "Subjects/".
    startup::Save_Reg_String(key, "ProgramDir", fixture.programDir.toUpper());
    startup::Save_Reg_String(key, "InstalledSubjectsDir", "/somewhere/else/");
    frmMain window(fixture.programDir);
    window.Form_Load();
    EXPECT_EQ(setting("ProgramDir"), fixture.programDir.toUpper());
    EXPECT_EQ(setting("InstalledSubjectsDir"), fixture.programDir + "Subjects/");
}

TEST_F(StartUpTest, SplashShowsTheLoadingLogWhileStartUpRuns)
{
    frmMain window(fixture.programDir);
    QString status;
    // The splash is open while start-up runs: keep looking at its log from a timer.
    QTimer look;
    // A zero-interval timer fires each time the event loop runs, which Form_Load allows while it
    // loads; each pass copies the visible splash log, so status ends with its last state.
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* log = top->findChild<QPlainTextEdit*>("txtStatus"); log && top->isVisible())
                status = log->toPlainText();
    });
    look.start(0);
    window.Form_Load();
    // The loaders put their lines on top of the status line, newest first.
    if (modMain.gInterfaceLanguage == edition::InterfaceLanguage::English)
        EXPECT_EQ(status.toStdString(),
                  QStringList({"Caption 8", "Caption 23 05jumbler", "Caption 8", "Caption 23 01cardflip",
                               "Caption 8", "Caption 23 MSG #002", "Caption 8", "Caption 23 MSG #001",
                               "Caption 8", "Caption 8", "Caption 8", "Caption 23 Meal", "Caption 23  Food",
                               "Caption 23  Colours", "Caption 12.  Caption 13"})
                      .join('\n')
                      .toStdString());
    else EXPECT_TRUE(status.endsWith("Texto 12.  Texto 13")) << status.toStdString();
}

// A template store whose caption table cannot be read whole: how it is damaged,
// and what the message says of it.
struct DamagedCaptions {
    // NotAStore, NamedPipe and Folder replace the file; KeepRows, NullRow and EmptyRow edit the
    // caption table of the prepared store in place.
    enum class Damage { NotAStore, KeepRows, NullRow, EmptyRow, NamedPipe, Folder };
    const char* name;
    Damage damage;
    int row;  // KeepRows: rows left in the table; NullRow, EmptyRow: the row damaged
    const char* reason;         // as an English interface words it
    const char* spanishReason;  // as a Spanish interface words it
};

// Gives Google Test each parameter's name in its output instead of raw bytes.
void PrintTo(const DamagedCaptions& damage, std::ostream* out) { *out << damage.name; }

class DamagedCaptionsTest : public StartUp, public ::testing::WithParamInterface<DamagedCaptions> {};

TEST_P(DamagedCaptionsTest, ShowsAPlainMessageAndEndsBeforeAnyWindow)
{
    using Damage = DamagedCaptions::Damage;
    const QString tpl = fixture.programDir + "Dravolin.tpl";
    std::optional<testsupport::NamedPipe> pipe;
    switch (GetParam().damage) {
    case Damage::NotAStore:
        QFile::remove(tpl);
        testsupport::writeFile(tpl, "damaged");
        break;
    case Damage::NamedPipe:
        QFile::remove(tpl);
        pipe.emplace(tpl);
        break;
    case Damage::Folder:
        QFile::remove(tpl);
        QDir().mkdir(tpl);
        break;
    // Here the store is opened read-write and changed through SQL; KeepRows deletes every row past
    // GetParam().row.
    default: {
        platform::Store store = platform::Store::open(tpl, platform::OpenMode::ReadWrite);
        if (GetParam().damage == Damage::KeepRows)
            store.execute("DELETE FROM tblCaptions WHERE rowid > ?", {GetParam().row});
        else
            store.execute("UPDATE tblCaptions SET English = ?, Spanish = ? WHERE rowid = ?",
                          {GetParam().damage == Damage::NullRow ? platform::Value() : platform::Value(""),
                           GetParam().damage == Damage::NullRow ? platform::Value() : platform::Value(" "),
                           GetParam().row});
    }
    }
    // The file is read before start-up so its bytes can be compared afterwards; a named pipe is
    // skipped, since reading it could block.
    const QByteArray before = pipe ? QByteArray() : testsupport::readFile(tpl);

    frmMain window(fixture.programDir);
    // A store that blocks on open would hang here: the pipe lets it go after a while.
    const auto start = [&] { window.Form_Load(); };
    // hangs runs start and reports whether it blocked; the pipe gives way after a while, so the
    // test itself cannot hang.
    if (pipe)
        EXPECT_FALSE(pipe->hangs(start));
    else
        start();
    // Exactly one box: a second message or a window with blank texts would mean start-up went on
    // after the failure.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString text = boxes.shown()[0].text;
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Critical);
    // The message is in the edition's interface language, whole.
    const bool spanish = modMain.gInterfaceLanguage == edition::InterfaceLanguage::Spanish;
    EXPECT_TRUE(text.startsWith(spanish
                                    ? "Lessondesk no puede iniciarse: no se pueden leer sus textos de la interfaz en"
                                    : "Lessondesk cannot start: its interface texts cannot be read from"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Dravolin.tpl")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(spanish ? GetParam().spanishReason : GetParam().reason),
                              Qt::CaseInsensitive))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(spanish ? "Vuelva a instalar el programa." : "Please install the program again."))
        << text.toStdString();
    // End code 1 marks this failed start, unlike the 0 that closing a window gives.
    EXPECT_EQ(ends, std::vector<int>({1}));
    // No window with blank texts came up first, and the store is left as it was.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(signInWindow(), nullptr);
    if (!pipe) {
        EXPECT_EQ(testsupport::readFile(tpl), before);
    }
}

using Damage = DamagedCaptions::Damage;

// The expected reasons pin the table size: keeping LastRow − 1 rows names text 155 and 154 rows,
// so caption::LastRow is 155 here, and caption::SignIn is row 28.
INSTANTIATE_TEST_SUITE_P(
    Captions, DamagedCaptionsTest,
    ::testing::Values(DamagedCaptions{"NotAStore", Damage::NotAStore, 0, "the file is not a store of this program",
                                      "el archivo no es un archivo de datos de este programa"},
                      DamagedCaptions{"NoRows", Damage::KeepRows, 0, "The table of interface texts is empty.",
                                      "La tabla de textos de la interfaz está vacía."},
                      DamagedCaptions{"OneRow", Damage::KeepRows, 1,
                                      "Interface text 2 is missing: the table holds 1 row.",
                                      "Falta el texto de la interfaz 2: la tabla tiene 1 fila."},
                      DamagedCaptions{"AnOlderProgramsFiftyRows", Damage::KeepRows, 50,
                                      "Interface text 51 is missing: the table holds 50 rows.",
                                      "Falta el texto de la interfaz 51: la tabla tiene 50 filas."},
                      DamagedCaptions{"AllButTheLastRow", Damage::KeepRows, caption::LastRow - 1,
                                      "Interface text 155 is missing: the table holds 154 rows.",
                                      "Falta el texto de la interfaz 155: la tabla tiene 154 filas."},
                      DamagedCaptions{"TheSignInButtonsRowHoldsNull", Damage::NullRow, caption::SignIn,
                                      "Interface text 28 is missing: its row holds no text.",
                                      "Falta el texto de la interfaz 28: su fila no tiene texto."},
                      DamagedCaptions{"TheLastRowIsEmpty", Damage::EmptyRow, caption::LastRow,
                                      "Interface text 155 is missing: its row holds no text.",
                                      "Falta el texto de la interfaz 155: su fila no tiene texto."},
                      DamagedCaptions{"ANamedPipe", Damage::NamedPipe, 0, "not a regular file", "no es un archivo normal"},
                      DamagedCaptions{"AFolder", Damage::Folder, 0, "it is a folder", "es una carpeta"}),
    [](const ::testing::TestParamInfo<DamagedCaptions>& info) { return std::string(info.param.name); });

// An edition with a Spanish interface has its own words loaded before the
// template is read, so a template it cannot read is reported in Spanish only.
TEST_F(StartUpTest, ASpanishEditionThatCannotReadItsTemplateSaysSoInSpanishOnly)
{
    ASSERT_TRUE(testsupport::qtSpanishInstalled());
    const QString tpl = fixture.programDir + "Dravolin.tpl";
    const QByteArray shipped = testsupport::readFile(tpl);
    struct Case {
        const char* name;
        std::function<void()> damage;
        QString reason;
    };
    // The cases share one file and run in order: "missing" removes it, "not a store" writes 7 ×
    // 200 = 1400 bytes of junk, and "one row" first writes back the shipped bytes read beforehand,
    // then trims the table to one row.
    const Case cases[] = {
        {"missing", [&] { QFile::remove(tpl); },
         "No se puede abrir el archivo de datos \"" + tpl + "\": el archivo no existe"},
        {"not a store", [&] { testsupport::writeFile(tpl, QByteArray("damaged").repeated(200)); },
         "No se puede abrir el archivo de datos \"" + tpl + "\": el archivo no es un archivo de datos de este programa"},
        {"one row", [&] {
             testsupport::writeFile(tpl, shipped);
             platform::Store::open(tpl, platform::OpenMode::ReadWrite).execute("DELETE FROM tblCaptions WHERE rowid > 1");
         },
         "Falta el texto de la interfaz 2: la tabla tiene 1 fila."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        // boxes keeps earlier cases' messages, so only the growth by one is checked.
        const std::size_t shownBefore = boxes.shown().size();
        frmMain window(fixture.programDir);
        window.setProgramCode("dvleng");  // an edition with a Spanish interface
        window.Form_Load();
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        QString text = boxes.shown().back().text;
        // The full layout is a heading, the path, a blank line, the reason, a blank line and the
        // closing request.
        EXPECT_EQ(text, "Lessondesk no puede iniciarse: no se pueden leer sus textos de la interfaz en\n" + tpl + "\n\n" +
                            c.reason + "\n\nVuelva a instalar el programa.");
        // The path is cut out first, so English words that happen to be in the folder name cannot
        // make the check fail.
        text.remove(tpl);
        for (const char* english : {"cannot", "the ", "file", "Please", "database", "interface", "missing"})
            EXPECT_FALSE(text.contains(english, Qt::CaseInsensitive)) << text.toStdString();
    }
    // Qt's English texts are restored so later tests in the same process do not see Spanish
    // buttons.
    platform::ui::loadQtTranslations(QLocale::English);
}

TEST(CheckRowsRead, RowsBetweenTheOnesTheProgramReadsMayStayEmpty)
{
    // A table of LastRow rows, each holding text, with rows 3 and 70 emptied; both are rows no
    // window reads, so the check passes.
    std::vector<QString> rows(caption::LastRow, QStringLiteral("text"));
    rows[3 - 1] = QString();  // rows 3, 4 and 69 to 83 are read by no window
    rows[70 - 1] = QString();
    EXPECT_NO_THROW(startup::checkRowsRead(startup::CaptionTable(rows)));
    // A table that ends between read rows names the next row the program reads.
    rows.resize(70);
    try {
        startup::checkRowsRead(startup::CaptionTable(rows));
        ADD_FAILURE() << "a table of 70 rows was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Interface text 84 is missing: the table holds 70 rows.");
    }
}

TEST_F(StartUpTest, SigningInShowsTheMainWindowWithTheLearnersNameAndRights)
{
    frmMain window(fixture.programDir);
    window.Form_Load();
    const QString product = modMain.gProductTitle;
    auto* btnAdmin = window.findChild<QPushButton*>("btnAdmin");
    auto* mnuOption = window.findChild<QMenu*>("mnuOption");
    auto* lblMsg = window.findChild<QLabel*>("lblMsg");

    // The administrator first, then another learner through change of user.
    const std::vector<std::pair<QString, bool>> learners{{"Ada Admin", true}, {"Ben Learner", false}};
    for (const auto& [name, administrator] : learners) {
        // Every learner after the first goes through Change user, which must hide the main window
        // before the next sign-in.
        if (name != learners.front().first) {
            QTest::mouseClick(window.findChild<QPushButton*>("btnChangeUser"), Qt::LeftButton);
            EXPECT_FALSE(window.isVisible());
        }
        signIn(name);
        EXPECT_TRUE(window.isVisible()) << name.toStdString();
        EXPECT_EQ(signInWindow(), nullptr);
        EXPECT_EQ(modMain.gUserName, name);
        // The title is the product title, two spaces, then the learner's name in square brackets.
        EXPECT_EQ(window.windowTitle(), product + "  [" + name + "]");
        EXPECT_EQ(lblMsg->text(), modMain.gCaptions[caption::Welcome] + " " + product + " " + name);
        EXPECT_EQ(lblMsg->font().pointSize(), 12);
        // The administrator button follows the learner's rights: enabled for the administrator,
        // disabled for anyone else.
        EXPECT_EQ(btnAdmin->isEnabled(), administrator) << name.toStdString();
        // The phrase menu is there for everyone; its Edit refuses a learner.
        EXPECT_TRUE(mnuOption->isEnabled()) << name.toStdString();
    }
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text.toStdString();
}

TEST_F(StartUpTest, ClosingTheSignInWindowWithoutSigningInEndsTheProgram)
{
    frmMain window(fixture.programDir);
    window.Form_Load();
    ASSERT_NE(signInWindow(), nullptr);
    signInWindow()->close();
    // Closing the sign-in window without signing in requests end code 0, and the main window never
    // appears.
    EXPECT_EQ(ends, std::vector<int>({0}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheProgram)
{
    frmMain window(fixture.programDir);
    window.Form_Load();
    signIn("Ben Learner");
    ASSERT_TRUE(ends.empty());
    window.close();
    EXPECT_EQ(ends, std::vector<int>({0}));
}

TEST(CheckResolution, ScreensOfLessThan460000PixelsAreTooSmall)
{
    // The limit is 460000 pixels: 800×600 = 480000 passes, 799×575 = 459425 and 640×480 = 307200
    // are too small, and a zero size is too small too.
    const std::vector<std::pair<QSize, bool>> cases{
        {{800, 600}, false}, {{799, 575}, true}, {{640, 480}, true}, {{1920, 1080}, false}, {{0, 0}, true}};
    for (const auto& [size, tooSmall] : cases)
        EXPECT_EQ(frmMain::screenIsTooSmall(size), tooSmall) << size.width() << "x" << size.height();
}
