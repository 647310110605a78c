/*
 * Starts the program: it builds the main window on the application folder, gives it two seams
 * (editing a phrase in a modal dialog, and opening the custom-subject editor wired back to this
 * window), routes outside requests to end into closing that window, then runs Form_Load before the
 * event loop. Form_Load must come after setSeams, so the window's commands find their seams in
 * place.
 */
#include "main/core/app/frmMain.h"
#include "main/core/launch/HandoffPlace.h"
#include "shared/AppFolder.h"
#include "shared/ProgramStart.h"
#include "main/core/startup/ModMain.h"
#include "main/editor/phrase/frmEdit.h"
#include "main/editor/window/frmCustomSubject.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lessondesk"));
    shared::initProgram(app);

    frmMain mainWindow(shared::App_Folder());
    MainWindowSeams seams;
    // The returned value is what mnuEdit_Click tests: the tree is retagged only when the dialog
    // reports something stored.
    seams.editPhrase = [&mainWindow](const subjects::NodeTag& phrase) {
        frmEdit dialog({startup::modMain.gInstalledSubjectsDir, startup::modMain.gCaptions, phrase}, &mainWindow);
        dialog.exec();
        return dialog.stored();
    };
    seams.openCustomSubjectEditor = [&mainWindow] {
        using startup::modMain;
        CustomSubjectSetup setup;
        // The editor gets the same subject settings as the window's own subject context, including
        // a caption lookup that reads modMain.gCaptions each time it is called.
        setup.settings = {modMain.gProgramCode,          modMain.gProductTitle,
                          modMain.gLanguageCode,         modMain.gInstalledSubjectsDir,
                          modMain.gVirtualSubjectsDir,   [](caption::Row row) { return modMain.gCaptions[row]; }};
        setup.programDir = shared::App_Folder();
        // The editor writes the shared changed flag that Refresh_Subjects later passes to the
        // tree.
        setup.subjectsChanged = &modMain.gSubjectsChanged;
        setup.refreshSubjects = [&mainWindow] { mainWindow.Refresh_Subjects(); };
        // btnCreateVirtualSubjects_Click hides the main window before calling this seam, so the
        // editor is handed a way to show it again.
        setup.showMainWindow = [&mainWindow] { mainWindow.show(); };
        // The editor is made without a parent and shown without being waited on; the seam returns
        // at once.
        auto* editor = new frmCustomSubject(std::move(setup));
        editor->Form_Load();
        editor->show();
    };
    mainWindow.setSeams(std::move(seams));
    // A request to end from outside ends the program as closing its window does.
    platform::ui::handleTerminationSignals([&mainWindow] { mainWindow.close(); });
    platform::ui::setForcedEndFiles(launch::Handoff_File_Paths());
    mainWindow.Form_Load();
    return QApplication::exec();
}
