/*
 * Runs an activity launch on the subject tree's selection. btnAct_Click turns the selection into a
 * subject and disables the window through BusyWindow. It then checks the subject, gathers its
 * phrases with Get_Phraes_to_Study, writes the study list with Write_Handoff_File and starts the
 * activity program detached. State carries between these steps: place_ is taken fresh at each
 * gathering and gives the sound and study list paths, gStudyList_ holds the phrases, and refused_
 * tells btnAct_Click that an overlong phrase was already reported. Outside actions go through
 * LaunchSeams, whose empty members get the real functions.
 */
#include "main/core/launch/ActivityLauncher.h"

#include "common/schema/StoreFileNames.h"
#include "common/studylist/HandoffFiles.h"
#include "common/studylist/StudyListFile.h"
#include "main/core/startup/ModMain.h"
#include "main/core/subjects/ProperTitle.h"
#include "main/core/subjects/SubjectCheck.h"
#include "main/core/subjects/tree/BusyWindow.h"
#include "platform/files/Paths.h"
#include "platform/process/Process.h"
#include "platform/text/Excerpt.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace launch {

using startup::modMain;
using subjects::NodeId;
using subjects::kNoNode;

namespace {

const QString kNoPhrases = QStringLiteral("There are no phrases to study");

// Each lambda captures the tree by reference, as tree_ does, so the tree must outlive the
// launcher.
LaunchSeams withRealSeams(LaunchSeams seams, subjects::SubjectTree& tree)
{
    if (!seams.startProgram) seams.startProgram = platform::startDetached;
    if (!seams.checkSubject)
        seams.checkSubject = [&tree](const QString& file) { return subjects::Check_Subject(tree.context(), file); };
    if (!seams.checkVirtualSubject)
        seams.checkVirtualSubject = [&tree](NodeId node) { return tree.Check_Virtual_Subject(node); };
    if (!seams.place) seams.place = HandoffPlace::ofThisProgram;
    return seams;
}

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

ActivityLauncher::ActivityLauncher(subjects::SubjectTree& tree, LaunchSeams seams)
    : tree_(tree), seams_(withRealSeams(std::move(seams), tree))
{
}

NodeId ActivityLauncher::subjectToStudy(NodeId selectedNode) const
{
    const subjects::TreeNode* node = tree_.node(selectedNode);
    if (!node) return kNoNode;
    if (node->tag.isSubject()) return selectedNode;
    // A phrase, or the placeholder of an empty folder or group, stands for its parent.
    const subjects::TreeNode* parent = tree_.node(node->parent);
    return parent && parent->tag.isSubject() ? parent->id : kNoNode;
}

void ActivityLauncher::btnAct_Click(const QString& programPath, NodeId selectedNode)
{
    const subjects::SubjectContext& context = tree_.context();
    const NodeId subject = subjectToStudy(selectedNode);
    if (subject == kNoNode) {
        context.showBox(context.caption(caption::SubjectProblem), context.caption(caption::ChooseSubjectFirst), subjects::MessageIcon::Exclamation);
        return;
    }
    // Selecting the subject matters because Write_Handoff_File titles the study list from the
    // selected node, so the list names the subject rather than the clicked phrase.
    if (subject != selectedNode) tree_.select(subject);

    // The window is given back on every way out of the launch.
    subjects::BusyWindow busy(context);
    try {
        // For an installed subject, passesCheck reports the problem itself, so nothing more is
        // shown here.
        if (!passesCheck(subject)) return;
        const int count = Get_Phraes_to_Study(subject);
        if (count < 1) {
            // A refused gathering was already reported by reportOverlong; otherwise the window is
            // enabled again before the no-phrases box is shown.
            if (refused_) return;
            busy.restore();
            context.showBox(QString(), kNoPhrases, subjects::MessageIcon::None);
            return;
        }
        // Write_Handoff_File trims the list down to gPhraseCount; set to the count just gathered,
        // it trims nothing here.
        modMain.gPhraseCount = count;
        if (!Write_Handoff_File()) return;
        if (!seams_.startProgram(programPath, place_.studyListName()))
            context.errorBox(QStringLiteral("btnAct_Click"),
                             QCoreApplication::translate("Lessondesk", "The program %1 cannot be started.").arg(QDir::toNativeSeparators(programPath)));
    } catch (const std::exception& error) {
        // The window is restored before the error box, as on the no-phrases path.
        busy.restore();
        context.errorBox(QStringLiteral("btnAct_Click"), errorText(error));
    }
}

bool ActivityLauncher::passesCheck(NodeId subjectNode)
{
    const subjects::NodeTag& tag = tree_.node(subjectNode)->tag;
    if (tag.isVirtual()) return seams_.checkVirtualSubject(subjectNode);
    const QString result = seams_.checkSubject(tag.file);
    if (result == subjects::kValidSubject) return true;
    subjects::Report_Subject_Problem(tree_.context(), tag.file, result);
    // After the report, the node is drawn as failed in both of its images.
    tree_.setImages(subjectNode, subjects::images::Failed, subjects::images::Failed);
    return false;
}

int ActivityLauncher::Get_Phraes_to_Study(NodeId subjectNode)
{
    // Both are reset first, so neither a count nor a refusal from an earlier launch carries over.
    gStudyList_.phrases.clear();
    refused_ = false;
    const subjects::TreeNode* subject = tree_.node(subjectNode);
    try {
        // A fresh place for each gathering; the removal and every sound path below use it.
        place_ = seams_.place();
        // Every slot a launch can fill, so no sound of an earlier launch survives.
        studylist::removeHandoffFiles(place_.folder, place_.pid, studylist::kMaxPhrases);
        // A missing node still clears the earlier files, then gives 0.
        if (!subject) return 0;
        if (subject->tag.isVirtual())
            gatherVirtual(subjectNode);
        else
            gatherInstalled(subject->tag.file);
    } catch (const OverlongPhrase& overlong) {
        // Nothing of a refused launch is kept, whichever subject it was.
        gStudyList_.phrases.clear();
        // This handler must come before the std::exception one, because OverlongPhrase derives
        // from std::runtime_error; in the other order the generic handler would catch it and the
        // launch would not be refused.
        studylist::removeHandoffFiles(place_.folder, place_.pid, studylist::kMaxPhrases);
        refused_ = true;
        reportOverlong(overlong);
    } catch (const std::exception& error) {
        // A generic failure, such as a phrase gone from its store or a sound that cannot be
        // written, is shown in an error box.
        tree_.context().errorBox(QStringLiteral("Get_Phraes_to_Study"), errorText(error));
        // An installed subject is studied whole or not at all; a group keeps what it gathered.
        if (subject && !subject->tag.isVirtual()) {
            gStudyList_.phrases.clear();
            studylist::removeHandoffFiles(place_.folder, place_.pid, studylist::kMaxPhrases);
        }
    }
    // What is left: 0 after a refusal or after an installed subject failed, or the phrases
    // gathered before the error for a group.
    return gStudyList_.phraseCount();
}

// Only the phrases handed over are read, and their recordings one at a time, so
// a launch costs the same on a subject of ten phrases as on one of 100,000.
void ActivityLauncher::gatherInstalled(const QString& subjectFile)
{
    // At most kMaxPhrases phrases are read, the first ones in the store's order.
    for (const subjects::SubjectPhrase& phrase :
         subjects::readFirstSubjectPhrases(tree_.context().installedPath(subjectFile), studylist::kMaxPhrases))
        addPhrase(subjectFile, phrase);
}

void ActivityLauncher::gatherVirtual(NodeId subjectNode)
{
    const subjects::SubjectContext& context = tree_.context();
    for (NodeId child : tree_.nodes().children(subjectNode)) {
        // Stops once the list holds kMaxPhrases, so later children are neither read nor checked.
        if (gStudyList_.phraseCount() == studylist::kMaxPhrases) break;
        const subjects::NodeTag& tag = tree_.node(child)->tag;
        // Children that are not phrases, such as an empty group's placeholder, are skipped.
        if (!tag.isPhrase()) continue;
        // Phrases whose store is missing or of another edition are passed over; the
        // group's check has already told the learner about them.
        const QString path = context.installedPath(tag.file);
        if (!platform::fileExists(path) || seams_.checkSubject(tag.file) != subjects::kValidSubject) continue;
        // A phrase gone from a usable store ends the gathering with an error; the
        // phrases gathered before it are studied.
        addPhrase(tag.file, subjects::requireSubjectPhrase(path, tag.key));
    }
}

void ActivityLauncher::addPhrase(const QString& subjectFile, const subjects::SubjectPhrase& phrase)
{
    studylist::StudyPhrase slot;
    slot.subjectFile = subjectFile;
    // Numbers run from 1 in gathering order: the third phrase added gets 3, along with the third
    // sound file of place_.
    slot.number = gStudyList_.phraseCount() + 1;
    slot.phrase = phrase.phrase;
    slot.translation = phrase.translation;
    slot.translation2 = phrase.translation2;
    slot.soundPath = place_.soundFile(slot.number);
    slot.key = phrase.key;
    // The length check comes before the sound is written, so a refused phrase leaves no file of
    // its own; the handler removes the files of earlier phrases.
    if (const QString* overlong = slot.overlongText()) throw OverlongPhrase(subjectFile, *overlong);
    // An empty recording still gives its (empty) file, so the phrase is studied silently.
    const QByteArray sound = subjects::requireSubjectSound(tree_.context().installedPath(subjectFile), phrase.key);
    const studylist::WriteResult written = studylist::writeSoundFile(slot.soundPath, sound);
    // A failed write becomes a std::runtime_error for the generic handler in Get_Phraes_to_Study.
    if (!written.ok()) throw std::runtime_error(written.error.toStdString());
    // The phrase is added last, so one whose sound failed never appears in the list.
    gStudyList_.phrases.push_back(slot);
}

void ActivityLauncher::reportOverlong(const OverlongPhrase& overlong) const
{
    const subjects::SubjectContext& context = tree_.context();
    // The message shows the subject's proper title, trimmed, and then, after a blank line, an
    // excerpt of the offending text.
    context.showBox(context.caption(caption::SubjectProblem),
                    QCoreApplication::translate("Lessondesk",
                                                "The subject %1 holds a phrase or translation longer than %2 "
                                                "characters, which the activities cannot show:")
                            .arg(subjects::Proper_Title(overlong.subjectFile).trimmed())
                            .arg(studylist::kMaxPhraseLength) +
                        "\n\n" + platform::text::excerpt(overlong.text),
                    subjects::MessageIcon::Exclamation);
}

bool ActivityLauncher::Write_Handoff_File()
{
    // The subject title comes from the selected node, which btnAct_Click set to the subject.
    const subjects::TreeNode* selected = tree_.node(tree_.selected());
    studylist::StudyList& list = gStudyList_;
    list.instanceHandle = QString::number(place_.pid);
    list.programCode = modMain.gProgramCode;
    list.productTitle = modMain.gProductTitle;
    list.interfaceLanguage = modMain.gInterfaceLanguage;
    list.targetLanguage = modMain.gTargetLanguage;
    list.userName = modMain.gUserName;
    list.subjectTitle = selected ? selected->text : QString();
    list.userStorePath = modMain.gDataDir + schema::kUserStoreFile;
    // This only ever trims: 7 phrases with gPhraseCount 5 keep the first 5, and a negative count
    // empties the list.
    if (list.phraseCount() > modMain.gPhraseCount) list.phrases.resize(std::max(modMain.gPhraseCount, 0));

    // The file goes to place_, the same place as the gathering's sounds.
    const studylist::WriteResult written = studylist::write(place_.studyListFile(), list);
    if (written.ok()) return true;
    tree_.context().errorBox(QStringLiteral("Write_Handoff_File"), written.error);
    return false;
}

}  // namespace launch
