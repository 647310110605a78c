/*
 * Main window of the suite, started by Form_Load. Form_Load runs in a fixed order: edition,
 * captions, paths, recorded folders, activity list, splash, window texts, sign-in, subject tree,
 * template content and activity buttons, then it closes the splash, shows the sign-in, checks the
 * screen and runs the weekly update check. Steps that can end the program return false, so
 * Form_Load stops after them. Earlier steps leave state in the modMain globals for later ones; for
 * example, Set_Paths copies the folders there before Get_Settings reads gDataDir. Closing the
 * window runs Form_Unload, which removes the handoff and listening files and ends the program.
 */
#include "main/core/app/frmMain.h"

#include "common/edition/Editions.h"
#include "common/schema/StoreFileNames.h"
#include "dvl_version.h"
#include "shared/TileBackground.h"
#include "main/core/startup/ErrorTrap.h"
#include "main/core/startup/ModMain.h"
#include "main/core/startup/Registry.h"
#include "main/core/subjects/tree/SubjectTree.h"
#include "main/core/subjects/view/SubjectTreeView.h"
#include "main/core/update/UpdateCheck.h"
#include "main/core/windows/MsgYesNo.h"
#include "main/core/windows/WindowPictures.h"
#include "main/users/store/UserStoreLoader.h"
#include "platform/files/FileLists.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "platform/net/Connectivity.h"
#include "platform/ui/Clock.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>

using startup::modMain;

namespace {

constexpr qint64 kSmallestScreenArea = 460000;  // 800 x 600 passes, 640 x 480 does not

}  // namespace

// File1 and File2 filter by the language code extension and by 'v' plus that code. The lambdas
// read modMain when they refresh, not when they are built.
frmMain::frmMain(const QString& programDir, QWidget* parent)
    : QWidget(parent),
      programDir_(platform::withTrailingSlash(programDir)),
      programCode_(QStringLiteral(DVL_PROGRAM_CODE)),
      FileAct(platform::executablesIn),
      File1([](const QString& folder) { return platform::filesWithExtension(folder, modMain.gLanguageCode); }),
      File2([](const QString& folder) {
          return platform::filesWithExtension(folder, 'v' + modMain.gLanguageCode);
      }),
      picture_(windowBackground())
{
    setObjectName("frmMain");
    buildControls();
    connect(mnuEdit, &QAction::triggered, this, [this] { mnuEdit_Click(); });
    connect(mnuListenToPhrase, &QAction::triggered, this, [this] { mnuListenToPhrase_Click(); });
}

frmMain::~frmMain()
{
    // The view lets go of the model when it goes, so it goes first.
    delete treeView_;
    // A sign-in window still open must not reach this window once it is gone.
    delete login_;
}

// The template store holds the captions and is the file new user stores copy.
QString frmMain::templatePath() const
{
    return programDir_ + schema::kTemplateStoreFile;
}

void frmMain::Form_Load()
{
    // The program code has to be in modMain before Apply_Edition looks up the edition from it.
    modMain.gProgramCode = programCode_;
    Apply_Edition();
    // On false, endProgram has already been called.
    if (!Get_Captions()) return;
    Set_Paths();
    Record_Folders();
    List_Activities();
    Show_Splash();
    Get_Settings();
    if (!Load_Sign_In()) return;
    platform::ui::waitSeconds(1);
    modMain.gSubjectsChanged = false;
    Build_Subject_Tree();
    Load_Template_Content();
    Get_Activities();
    Unload_Splash();
    Show_Sign_In();
    if (!Check_Resolution()) return;
    Check_Weekly_Update();
}

void frmMain::Apply_Edition()
{
    const auto edition = edition::findEdition(modMain.gProgramCode);
    // An unknown program code keeps modMain's current settings and sets no logo.
    if (!edition) return;
    modMain.applyEdition(*edition);
    // Qt's own texts (standard buttons, the print dialog) follow the edition's
    // interface language; without Qt's translation they stay English.
    platform::ui::loadQtTranslations(edition::localeLanguage(modMain.gInterfaceLanguage));
    imgLogo->setPixmap(editionLogo(edition->logoIndex, imgLogo->size()));
}

bool frmMain::Get_Captions()
{
    // Without its texts the program has no words to show, so it says so plainly
    // in the suite's own words, in the interface language the edition names, and ends.
    const QString path = templatePath();
    try {
        startup::CaptionTable captions = startup::Get_Captions(path, modMain.captionColumn());
        // A failure here is caught below like a failed read, so the captions are never half
        // replaced.
        startup::checkRowsRead(captions);
        modMain.gCaptions = std::move(captions);
        return true;
    } catch (const std::exception& error) {
        platform::ui::showMessage(
            QCoreApplication::translate("Lessondesk", "Lessondesk cannot start: its interface texts cannot be read from\n%1\n\n%2\n\n"
                                                      "Please install the program again.")
                .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())),
            platform::ui::MessageIcon::Critical, platform::ui::MessageButtons::Ok,
            QStringLiteral("Lessondesk"));
        platform::ui::endProgram(1);
        return false;
    }
}

void frmMain::Set_Paths()
{
    startup::runTrapped(QStringLiteral("Set_Paths"), [this] {
        startup::Set_Paths(folders_, programDir_, modMain.gCaptions[caption::SubjectsFolderName], modMain.gCaptions[caption::CustomSubjectsFolderName],
                           modMain.gProductTitle);
    });
    // These copies run after runTrapped returns, so the later steps find the folders in modMain.
    modMain.gDataDir = folders_.dataDir;
    modMain.gInstalledSubjectsDir = folders_.installedSubjectsDir;
    modMain.gVirtualSubjectsDir = folders_.virtualSubjectsDir;
}

void frmMain::Record_Folders()
{
    // All three folders are recorded under one key built from the program code.
    const QString key = startup::programKey(modMain.gProgramCode);
    startup::Record_Folder(key, QStringLiteral("ProgramDir"), folders_.programDir);
    startup::Record_Folder(key, QStringLiteral("InstalledSubjectsDir"), folders_.installedSubjectsDir);
    startup::Record_Folder(key, QStringLiteral("VirtualSubjectsDir"), folders_.virtualSubjectsDir);
}

void frmMain::List_Activities()
{
    FileAct.setPath(folders_.activitiesDir);
    // The refresh is trapped under the name "Form_Load".
    startup::runTrapped(QStringLiteral("Form_Load"), [this] { FileAct.refresh(); });
}

void frmMain::Show_Splash()
{
    // The splash shows the logo that Apply_Edition put on imgLogo.
    splash_ = new frmSplash(imgLogo->pixmap());
    splash_->show();
    splash_->activateWindow();
}

void frmMain::Get_Settings()
{
    const QString procedure = QStringLiteral("Get_Settings");
    // A folder that cannot be made is reported on its own, so the window still
    // gets its texts. Without a data folder there is nowhere to make it.
    if (!modMain.gDataDir.isEmpty())
        startup::runTrapped(procedure, [] { platform::createFolder(modMain.gDataDir + modMain.gCaptions[caption::SubjectsFolderName]); });
    startup::runTrapped(procedure, [this] {
        File1.setPath(modMain.gInstalledSubjectsDir);
        File1.refresh();
        File2.setPath(modMain.gVirtualSubjectsDir);
        File2.refresh();

        lblSelectSubject->setText("1. " + modMain.gCaptions[caption::ChooseSubject]);
        lblSelectActivity->setText("2. " + modMain.gCaptions[caption::ChooseActivity]);
        lblCaption->setText(modMain.gCaptions[caption::DoubleClickToHear]);
        setWindowTitle(modMain.gProductTitle);
        btnChangeUser->setText(modMain.gCaptions[caption::ChangeUser]);
        btnCreateVirtualSubjects->setText(modMain.gCaptions[caption::CreateCustomSubjects]);
        btnOpenSubjectsFolder->setText(modMain.gCaptions[caption::OpenSubjectsFolder]);
        lblMoreActs->setText(modMain.gCaptions[caption::MoreActivities]);

        if (splash_) splash_->setStatus(modMain.gCaptions[caption::PleaseWait] + ".  " + modMain.gCaptions[caption::LoadingSubjects]);

        ticker_->rules().queue({modMain.gCaptions[caption::FirstTickerText], QString()});

        linkMenu_->park();
        lblURL->setText(modMain.gCaptions[caption::WebBase]);
        lblURL->setAccessibleName(lblURL->text());

        // This is the index of the last program, or -1 when the folder holds none.
        mLastActivity = FileAct.listCount() - 1;
    });
}


void frmMain::Get_Activities()
{
    // splashProgress always returns a writer, so the panel never has to test for a missing splash.
    activityPanel_->Get_Activities(folders_.activitiesDir, FileAct.entries(), splashProgress());
}

// Starts the activity on the subject selected in the tree.
void frmMain::btnAct_Click(const QString& programPath)
{
    // Nothing happens while no launcher exists.
    if (launcher_) launcher_->btnAct_Click(programPath, tree_->selected());
}

void frmMain::Unload_Splash()
{
    if (splash_) splash_->close();
}


bool frmMain::screenIsTooSmall(const QSize& pixels)
{
    // The product is taken in qint64, so very large screens cannot overflow an int.
    return static_cast<qint64>(pixels.width()) * pixels.height() < kSmallestScreenArea;
}

bool frmMain::Check_Resolution()
{
    bool goOn = true;
    startup::runTrapped(QStringLiteral("Check_Resolution"), [&] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen, or one large enough, start-up goes on silently.
        if (!screen || !screenIsTooSmall(screen->size())) return;
        const auto answer = platform::ui::showMessage(
            modMain.gCaptions[caption::ScreenTooSmall] + "\n\n" + modMain.gCaptions[caption::ContinueAnyway], platform::ui::MessageIcon::None,
            platform::ui::MessageButtons::YesNo);
        if (answer == platform::ui::MessageAnswer::No) {
            goOn = false;
            // goOn = false makes Form_Load stop after the program has been told to end.
            platform::ui::endProgram();
        }
    });
    return goOn;
}

// The last start-up step: once a week, when online, the program asks the
// vendor's server about its version, and ends when the answer says so.
void frmMain::Check_Weekly_Update()
{
    const QDateTime now = platform::ui::activeClock().now();
    const update::UpdateCheckSetup check{modMain.gCaptions[caption::WebBase],
                                         modMain.gCaptions[caption::UpdateTitle],
                                         modMain.gCaptions[caption::OpenDownloadPage],
                                         modMain.gCaptions[caption::DownloadPageName],
                                         modMain.gCaptions[caption::DownloadLater],
                                         {DVL_VERSION_MAJOR, DVL_VERSION_MINOR, DVL_VERSION_REVISION},
                                         platform::tempFolder(),
                                         now};
    // The gate gets the key, today's date, a connectivity test and the check to run; true means
    // the program should end.
    const bool end = updateGate_.run({startup::programKey(modMain.gProgramCode), now.date(), platform::isConnected,
                                      [&check] { return update::Check_For_Update(check); }});
    if (end) Form_Unload();
}


frmSplash::ProgressWriter frmMain::splashProgress()
{
    // Without a splash, the writer simply drops each line.
    if (splash_) return splash_->progressWriter();
    return [](const QString&) {};
}

void frmMain::Form_Activate()
{
    // The yes/no window is made on the first activation only and hidden on each one.
    if (!msgYesNo_) msgYesNo_ = new MsgYesNo(this);
    msgYesNo_->hide();
    Refresh_Subjects();
}

void frmMain::Form_Unload()
{
    launch::Delete_Handoff_Files();
    QFile::remove(listeningFile());
    platform::ui::endProgram();
}

bool frmMain::event(QEvent* event)
{
    // Each activation refreshes the subjects through Form_Activate before Qt handles the event.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close is accepted before Form_Unload ends the program.
    Form_Unload();
}

void frmMain::paintEvent(QPaintEvent*)
{
    shared::TileBackgroundMain(*this, picture_, modMain.gCaptions[caption::ErrorHeading]);
}

// The background is tiled again over the whole new size.
void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // update() repaints the whole window, so the tiling covers the newly exposed area.
    update();
}
