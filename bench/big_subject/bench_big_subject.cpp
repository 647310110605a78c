// Times opening one big installed subject in the tree (the learner's click that
// lists its phrases) and launching an activity on it, and prints the process's
// peak memory after each.
//
//   bench_big_subject make   <folder> <phrases> <recording bytes>
//   bench_big_subject open   <folder>
//   bench_big_subject launch <folder>
//
// "make" writes <folder>/Subjects/big.fre; "open" builds the tree with its widget
// following the model, clicks the subject, then one of its phrases; "launch"
// clicks the subject, then an activity button on it (the program start itself is
// left out). Each run is one process, so its peak memory is that of the action.
#include "bench/kit/BenchCommands.h"
#include "bench/kit/BenchSettings.h"
#include "bench/kit/BenchStores.h"
#include "main/core/launch/ActivityLauncher.h"
#include "main/core/startup/ModMain.h"
#include "main/core/subjects/tree/SubjectTree.h"
#include "main/core/subjects/view/SubjectTreeView.h"
#include "main/core/subjects/view/SubjectTreeWidget.h"
#include "main/core/windows/WindowPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

subjects::SubjectHooks reportingHooks()
{
    subjects::SubjectHooks hooks;
    hooks.messageBox = [](const subjects::MessageRequest& request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return subjects::MessageAnswer::Ok;
    };
    hooks.errorBox = [](const QString& procedure, const QString& error) {
        std::fprintf(stderr, "error in %s: %s\n", qPrintable(procedure), qPrintable(error));
    };
    return hooks;
}

int make(const QString& folder, int phrases, int recordingBytes)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "/Subjects");
    QDir().mkpath(folder + "/Custom");
    benchkit::makeSubjectStore(folder + "/Subjects/big.fre", phrases, recordingBytes, QStringLiteral("big"));
    std::printf("made %d phrases of %d recording bytes in %s\n", phrases, recordingBytes, qPrintable(folder));
    return 0;
}

int run(const QString& folder, bool launchToo)
{
    startup::modMain.gProgramCode = QStringLiteral("dvlfre");
    startup::modMain.gDataDir = folder + "/";
    subjects::SubjectTree tree{subjects::SubjectContext(benchkit::subjectSettings(folder), reportingHooks())};
    subjects::SubjectTreeWidget widget;
    widget.show();
    subjects::SubjectTreeView view(tree, widget, subjectTreePicture);
    tree.build();
    const subjects::NodeId subject =
        tree.nodes().children(tree.topFolder(subjects::NodeKind::InstalledFolder)).at(0);
    const long startKilobytes = peakKilobytes();

    QElapsedTimer timer;
    timer.start();
    tree.NodeClick(subject);
    QCoreApplication::processEvents();
    const double openMs = timer.nsecsElapsed() / 1e6;
    std::printf("open:   %zu phrases listed in %.1f ms; peak %ld kB (%ld kB before)\n",
                tree.nodes().children(subject).size(), openMs, peakKilobytes(), startKilobytes);
    if (!launchToo) {
        // Every later click syncs the widget with the whole tree again.
        timer.restart();
        tree.NodeClick(tree.nodes().children(subject).at(0));
        QCoreApplication::processEvents();
        std::printf("click:  a phrase selected in %.1f ms\n", timer.nsecsElapsed() / 1e6);
        return 0;
    }

    const QString temp = folder + "/Temp";
    QDir().mkpath(temp);
    launch::LaunchSeams seams;
    seams.startProgram = [](const QString&, const QString&) { return true; };
    seams.place = [temp] { return launch::HandoffPlace{temp, 4242}; };
    launch::ActivityLauncher launcher(tree, seams);
    const long openedKilobytes = peakKilobytes();
    timer.restart();
    launcher.btnAct_Click(QStringLiteral("/bin/true"), subject);
    const double launchMs = timer.nsecsElapsed() / 1e6;
    std::printf("launch: %d phrases handed over in %.1f ms; peak %ld kB (%ld kB before)\n",
                launcher.gStudyList().phraseCount(), launchMs, peakKilobytes(), openedKilobytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return benchkit::runCommand(
        argc, argv, "make <folder> <phrases> <recording bytes> | open|launch <folder>",
        {benchkit::makeCommand(make),
         {{"open", "launch"}, 1, 1,
          [](const QString& name, const QStringList& a) { return run(a[0], name == "launch"); }}});
}
