/*
 * Drives ActivityLauncher end to end against real subject and custom stores in a sandbox. Each
 * test builds stores and a SubjectTree with scripted randomness, clicks nodes and launches. It
 * then reads the study list back as an activity would and checks the numbered sound files. The
 * fixture's seams make starting a program only record the program and argument, and the hand-off
 * place is a test folder with pid 4242. RecordingHooks captures message boxes, errors and window
 * enabling. The last test runs Delete_Handoff_Files against this process's real place.
 */
#include "main/core/launch/ActivityLauncher.h"

#include "SubjectFixtures.h"
#include "TestEnvironment.h"
#include "common/studylist/StudyListFile.h"
#include "main/core/startup/ModMain.h"
#include "platform/store/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace launch {
namespace {

using namespace subjects;
using namespace subjects::testing;
using startup::modMain;

// Phrases keyed 1 to count ("p<key>", "t<key>"), each with a recording of its own.
std::vector<PhraseRow> numberedPhrases(int count)
{
    std::vector<PhraseRow> rows;
    // Each sound is "RIFF" followed by the key, so a slot's bytes trace back to its phrase: key 12
    // gives "RIFF12". The empty QString is the second translation.
    for (int key = 1; key <= count; ++key)
        rows.push_back({key, "p" + QString::number(key), "t" + QString::number(key), QString(),
                        "RIFF" + QByteArray::number(key)});
    return rows;
}

// One recorded call of the start seam.
struct Start {
    QString program;
    QString argument;
};

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resets the shared modMain globals before every test, since they outlive each test; the
        // header fields of the study list must echo the values set here.
        modMain = {};
        modMain.gProgramCode = "dvlfre";
        modMain.gProductTitle = "Dravolin French";
        modMain.gInterfaceLanguage = edition::InterfaceLanguage::English;
        modMain.gTargetLanguage = "French";
        modMain.gUserName = "Ana Ruiz, Jr";
        modMain.gDataDir = testsupport::makeFolder("Data");
    }

    // Builds the tree from the stores made so far and a launcher with a recording starter.
    void makeTree(std::vector<double> random = {})
    {
        // The random source replays the given values, so random folders build the same way on each
        // run.
        tree = std::make_unique<SubjectTree>(SubjectContext(settings, recorded.hooks()),
                                             platform::RandomSource::scripted(std::move(random)));
        tree->build();
        LaunchSeams seams;
        // Records each call and returns startSucceeds, so a test can make starting fail without
        // running any program.
        seams.startProgram = [this](const QString& program, const QString& argument) {
            starts.push_back({program, argument});
            return startSucceeds;
        };
        // Returns the fixture's place when called, so a test that changes place.folder later
        // redirects the launcher's next launch.
        seams.place = [this] { return place; };
        launcher = std::make_unique<ActivityLauncher>(*tree, seams);
        // Drops events from building the tree so tests see only what the launch does to the
        // window.
        recorded.windowEvents.clear();
    }

    NodeId installedSubject(int index) const
    {
        return tree->nodes().children(tree->topFolder(NodeKind::InstalledFolder)).at(index);
    }
    NodeId child(NodeId parent, int index) const { return tree->nodes().children(parent).at(index); }

    // The launcher is given the node to launch on, which need not be the tree's selection.
    void launchOn(NodeId node) { launcher->btnAct_Click(kProgram, node); }

    // The study list as an activity reads it.
    studylist::StudyList readBack() const
    {
        // Parses the file with the reader activities use; a failed parse flags the test and yields
        // an empty list.
        const studylist::ReadResult result = studylist::read(place.studyListFile());
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        return result.list.value_or(studylist::StudyList{});
    }

    // Which of the sound slots 1..10 have a file.
    std::vector<int> soundSlots() const
    {
        std::vector<int> filled;
        for (int slot = 1; slot <= 10; ++slot)
            if (QFileInfo::exists(place.soundFile(slot))) filled.push_back(slot);
        return filled;
    }

    // The launch ended with the window given back and nothing started.
    void expectNoLaunch() const
    {
        EXPECT_TRUE(starts.empty());
        EXPECT_TRUE(recorded.mainWindowEnabled());
    }

    const QString kProgram = QStringLiteral("/opt/Dravolin/Activities/01cardflip");
    RecordingHooks recorded;
    SubjectSettings settings = sandboxSettings();
    QString installed = settings.installedSubjectsDir;
    QString custom = settings.virtualSubjectsDir;
    // With pid 4242 the expected argument is "~dvl4242.txt" and the instance handle "4242".
    HandoffPlace place{testsupport::makeFolder("Temp"), 4242};
    std::unique_ptr<SubjectTree> tree;
    std::unique_ptr<ActivityLauncher> launcher;
    std::vector<Start> starts;
    bool startSucceeds = true;
};

TEST_F(LaunchTest, AnInstalledSubjectIsHandedOverWithItsSoundsAndTheProgramStarted)
{
    // The second phrase carries quotes, a comma and a line break, and has no second translation,
    // to exercise how fields are written.
    std::vector<PhraseRow> rows = tenPhrases("a");
    rows[1] = {2, "le \"chat\", noir", "the cat\nblack", std::nullopt, "RIFF-cat"};
    makeSubjectStore(installed + "animals.fre", rows);
    makeTree();
    const NodeId animals = installedSubject(0);
    tree->NodeClick(animals);
    // Clears the events from the click so only the launch's disable and enable remain.
    recorded.windowEvents.clear();

    launchOn(animals);

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, kProgram);
    EXPECT_EQ(starts[0].argument, "~dvl4242.txt");
    EXPECT_EQ(recorded.windowEvents, (std::vector<QString>{"disabled", "enabled"}));
    EXPECT_TRUE(recorded.boxes.empty());
    // The launch sets gPhraseCount to the number of phrases handed over.
    EXPECT_EQ(modMain.gPhraseCount, 10);

    const studylist::StudyList list = readBack();
    EXPECT_EQ(list.instanceHandle, "4242");
    EXPECT_EQ(list.programCode, "dvlfre");
    EXPECT_EQ(list.productTitle, "Dravolin French");
    EXPECT_EQ(list.interfaceLanguage, edition::InterfaceLanguage::English);
    EXPECT_EQ(list.targetLanguage, "French");
    EXPECT_EQ(list.userName, "Ana Ruiz, Jr");
    EXPECT_EQ(list.subjectTitle, "Animals");
    EXPECT_EQ(list.userStorePath, modMain.gDataDir + "Users.dat");
    ASSERT_EQ(list.phraseCount(), 10);
    for (int i = 0; i < 10; ++i) {
        // Phrase i's sound path names slot i + 1, and that file holds the phrase's own recording
        // bytes.
        EXPECT_EQ(list.phrases[i].soundPath, place.soundFile(i + 1));
        EXPECT_EQ(testsupport::readFile(place.soundFile(i + 1)), rows[i].sound) << i;
    }
    EXPECT_EQ(list.phrases[0].phrase, "a phrase 1");
    EXPECT_EQ(list.phrases[0].translation, "a 1");
    EXPECT_EQ(list.phrases[1].phrase, "le \"chat\", noir");
    // The line break in the translation reads back as a space, while the quotes and the comma
    // survive unchanged.
    EXPECT_EQ(list.phrases[1].translation, "the cat black");
    // A missing second translation is written as an empty field.
    EXPECT_EQ(list.phrases[1].translation2, "");
    // Fifteen header lines and four per phrase.
    EXPECT_EQ(testsupport::readFile(place.studyListFile()).count("\r\n"), 55);
}

TEST_F(LaunchTest, APhraseNodeStandsForItsWholeSubjectWhichBecomesSelected)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    makeTree();
    const NodeId animals = installedSubject(0);
    tree->NodeClick(animals);
    // Selects the fifth phrase under Animals; launching on it must act as launching on its
    // subject.
    tree->NodeClick(child(animals, 4));

    launchOn(tree->selected());

    // The launch moves the selection up from the phrase to its subject.
    EXPECT_EQ(tree->selected(), animals);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(readBack().phraseCount(), 10);
}

TEST_F(LaunchTest, ACustomGroupStudiesItsPhrasesWhoseSubjectsArePresentAndValid)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    makeSubjectStore(installed + "colours.fre", tenPhrases("c"));
    makeSubjectStore(installed + "spanish.fre", tenPhrases("s"), "dvlspa");
    // Four groups, each drawing from one store: two valid ones, one made for another program and
    // one whose store does not exist.
    makeCustomStore(custom + "Mine.vfre",
                    {{"Pets", {{3, "a phrase 3", "a 3", "kitty"}, {1, "a phrase 1", "a 1", ""}}, "animals.fre"},
                     {"Mixed", {{7, "c phrase 7", "c 7", ""}}, "colours.fre"},
                     {"Foreign", {{2, "s phrase 2", "s 2", ""}}, "spanish.fre"},
                     {"Lost", {{5, "g phrase 5", "lost one", ""}}, "gone.fre"}});
    // One group drawing from every kind of store, in this order.
    platform::Store store = platform::Store::open(custom + "Mine.vfre", platform::OpenMode::ReadWrite);
    // Moves every phrase under the first parent row, so Pets holds five phrases: two from animals,
    // then one each from colours, spanish and the lost store.
    store.execute("UPDATE tblPhrases SET fkParent = (SELECT min(rowid) FROM tblParents)");
    makeTree();
    // Root 3 is the custom store Mine.vfre, and its first child is the Pets group.
    const NodeId pets = child(tree->nodes().roots().at(3), 0);
    tree->NodeClick(pets);
    ASSERT_EQ(tree->nodes().children(pets).size(), 5u);

    launchOn(pets);

    // The missing store is reported and the launch goes on without it and the foreign one.
    ASSERT_EQ(recorded.boxes.size(), 1u);
    // The box names the missing store in capitals.
    EXPECT_TRUE(recorded.boxes[0].text.contains("GONE.FRE"));
    ASSERT_EQ(starts.size(), 1u);
    const studylist::StudyList list = readBack();
    EXPECT_EQ(list.subjectTitle, "Pets");
    // The spanish phrase is dropped without a box of its own, which leaves two animals phrases and
    // one colours phrase.
    ASSERT_EQ(list.phraseCount(), 3);
    EXPECT_EQ(list.phrases[0].phrase, "a phrase 3");
    EXPECT_EQ(list.phrases[1].phrase, "a phrase 1");
    EXPECT_EQ(list.phrases[2].phrase, "c phrase 7");
    // Slots follow list order: slot 1 holds key 3's recording and slot 3 key 7's, and nothing is
    // written past slot 3.
    EXPECT_EQ(testsupport::readFile(place.soundFile(1)), QByteArray("RIFF3"));
    EXPECT_EQ(testsupport::readFile(place.soundFile(3)), QByteArray("RIFF7"));
    EXPECT_EQ(soundSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(recorded.mainWindowEnabled());
}

TEST_F(LaunchTest, APhraseGoneFromItsStoreEndsTheGatheringWithAnErrorBox)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    // The first group has missing key 99 between keys 3 and 1; the second starts with missing key
    // 42.
    makeCustomStore(custom + "Mine.vfre",
                    {{"Gone in the middle",
                      {{3, "a phrase 3", "a 3", ""}, {99, "no longer there", "gone", ""}, {1, "a phrase 1", "a 1", ""}}},
                     {"Gone first", {{42, "no longer there", "gone", ""}, {2, "a phrase 2", "a 2", ""}}}});
    makeTree();
    const NodeId store = tree->nodes().roots().at(3);
    tree->NodeClick(child(store, 0));
    recorded.windowEvents.clear();

    // The phrases gathered before the missing one are studied.
    launchOn(child(store, 0));
    // Gathering stops at key 99, so key 1 after it is not studied; the error names the function
    // and the missing key.
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].startsWith("Get_Phraes_to_Study: ")) << recorded.errors[0].toStdString();
    EXPECT_TRUE(recorded.errors[0].contains("99")) << recorded.errors[0].toStdString();
    ASSERT_EQ(starts.size(), 1u);
    const studylist::StudyList list = readBack();
    ASSERT_EQ(list.phraseCount(), 1);
    EXPECT_EQ(list.phrases[0].phrase, "a phrase 3");
    EXPECT_EQ(soundSlots(), (std::vector<int>{1}));
    EXPECT_TRUE(recorded.mainWindowEnabled());

    // Nothing gathered before it: there is nothing to study.
    starts.clear();
    recorded.errors.clear();
    tree->NodeClick(child(store, 1));
    // Any boxes from the click are cleared so only the launch's boxes count.
    recorded.boxes.clear();
    launchOn(child(store, 1));
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].contains("42")) << recorded.errors[0].toStdString();
    ASSERT_EQ(recorded.boxes.size(), 1u);
    // With key 42 first nothing is gathered, so the error is followed by the no-phrases box and
    // nothing starts.
    EXPECT_EQ(recorded.boxes[0].text, "There are no phrases to study");
    expectNoLaunch();
}

TEST_F(LaunchTest, TheRandomMixStudiesItsTenPhrasesInTreeOrder)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    makeSubjectStore(installed + "colours.fre", tenPhrases("c"));
    // Twenty scripted values feed the random folders; the mix under the random phrases folder ends
    // up with ten phrase children.
    makeTree({0.1, 0.3, 0.9, 0.5, 0.2, 0.7, 0.6, 0.0, 0.8, 0.4, 0.55, 0.15, 0.95, 0.35, 0.65, 0.45, 0.25,
              0.75, 0.05, 0.85});
    const NodeId folder = tree->topFolder(NodeKind::RandomPhrasesFolder);
    tree->NodeClick(folder);
    const NodeId mix = child(folder, 0);
    ASSERT_EQ(tree->nodes().children(mix).size(), 10u);

    launchOn(mix);

    ASSERT_EQ(starts.size(), 1u);
    const studylist::StudyList list = readBack();
    EXPECT_EQ(list.subjectTitle, "#118");
    ASSERT_EQ(list.phraseCount(), 10);
    // The study list keeps the mix's child order, and each slot's sound matches that child's key.
    for (int i = 0; i < 10; ++i) {
        const NodeTag& tag = tree->node(child(mix, i))->tag;
        EXPECT_EQ(list.phrases[i].phrase, tag.phrase) << i;
        EXPECT_EQ(testsupport::readFile(place.soundFile(i + 1)), "RIFF" + QByteArray::number(tag.key)) << i;
    }
}

TEST_F(LaunchTest, FoldersAndNoSelectionAskForASubjectFirst)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    makeCustomStore(custom + "Empty.vfre", {});
    makeTree();
    const NodeId emptyStore = tree->nodes().roots().at(3);
    // None of these nodes is a subject or a group holding phrases.
    const std::vector<std::pair<const char*, NodeId>> cases{
        {"installed folder", tree->topFolder(NodeKind::InstalledFolder)},
        {"random subject folder", tree->topFolder(NodeKind::RandomSubjectFolder)},
        {"custom folder", emptyStore},
        {"placeholder of an empty folder", child(emptyStore, 0)},
        {"nothing selected", kNoNode},
    };
    for (const auto& [name, node] : cases) {
        recorded.boxes.clear();
        recorded.windowEvents.clear();
        launchOn(node);
        ASSERT_EQ(recorded.boxes.size(), 1u) << name;
        EXPECT_EQ(recorded.boxes[0].text, "#22") << name;
        EXPECT_EQ(recorded.boxes[0].title, "#103") << name;
        EXPECT_EQ(recorded.boxes[0].icon, MessageIcon::Exclamation) << name;
        // No window events: the choice is refused before the window is disabled.
        EXPECT_TRUE(recorded.windowEvents.empty()) << name;
        // Launching on the empty store or its placeholder must not expand its node.
        EXPECT_EQ(tree->node(emptyStore)->image, images::CustomClosed) << name;
    }
    expectNoLaunch();
    // None of the refused cases writes a study list.
    EXPECT_FALSE(QFileInfo::exists(place.studyListFile()));
}

TEST_F(LaunchTest, ASubjectThatFailsItsCheckIsReportedAndMarked)
{
    // The store is made for program code dvlspa while modMain runs dvlfre, so its check fails.
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"), "dvlspa");
    makeTree();
    const NodeId animals = installedSubject(0);

    launchOn(animals);

    ASSERT_EQ(recorded.boxes.size(), 1u);
    // The box text joins the store's file name with the running product's title.
    EXPECT_EQ(recorded.boxes[0].text, "animals.fre#5 Dravolin French");
    // Both images turn to Failed, so the subject stays marked while selected.
    EXPECT_EQ(tree->node(animals)->image, images::Failed);
    EXPECT_EQ(tree->node(animals)->selectedImage, images::Failed);
    expectNoLaunch();
    EXPECT_TRUE(soundSlots().empty());
}

TEST_F(LaunchTest, OnlyTheFirstTenPhrasesAreTaken)
{
    // Twelve phrases, both as an installed subject and as a custom group that draws all twelve
    // from it.
    const std::vector<PhraseRow> twelve = numberedPhrases(12);
    makeSubjectStore(installed + "big.fre", twelve);
    makeCustomStore(custom + "Mine.vfre", {{"Big group", twelve, "big.fre"}});
    makeTree();
    const NodeId group = child(tree->nodes().roots().at(3), 0);
    tree->NodeClick(group);

    for (const NodeId subject : {installedSubject(0), group}) {
        starts.clear();
        launchOn(subject);
        ASSERT_EQ(starts.size(), 1u);
        const studylist::StudyList list = readBack();
        // Only keys 1 to 10 are taken, in order, and dropping the rest is not logged as an error.
        ASSERT_EQ(list.phraseCount(), 10);
        EXPECT_EQ(list.phrases.front().phrase, "p1");
        EXPECT_EQ(list.phrases.back().phrase, "p10");
        EXPECT_TRUE(recorded.errors.empty());
    }
}

TEST_F(LaunchTest, APhraseWithoutARecordingIsStudiedWithAnEmptySoundFile)
{
    std::vector<PhraseRow> rows = tenPhrases("a");
    // Phrase 5 gets an empty recording; after the resize to six rows, phrase 6 gets a NULL one
    // through SQL.
    rows[4].sound = QByteArray();
    rows.resize(6);
    makeSubjectStore(installed + "animals.fre", rows);
    platform::Store store = platform::Store::open(installed + "animals.fre", platform::OpenMode::ReadWrite);
    store.execute("UPDATE tblPhrases SET bsound = NULL WHERE pkPhraseNo = 6");
    makeTree();

    launchOn(installedSubject(0));

    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(readBack().phraseCount(), 6);
    // Both still get a file in their slot, of size 0, so every listed sound path exists.
    for (int slot : {5, 6}) {
        EXPECT_TRUE(QFileInfo(place.soundFile(slot)).isFile()) << slot;
        EXPECT_EQ(QFileInfo(place.soundFile(slot)).size(), 0) << slot;
    }
}

TEST_F(LaunchTest, EveryLaunchClearsAllTenSoundSlotsFirst)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    std::vector<PhraseRow> three = tenPhrases("b");
    three.resize(3);
    makeSubjectStore(installed + "birds.fre", three);
    makeSubjectStore(installed + "empty.fre", {});
    makeTree();

    // Ten slots after Animals; the three-phrase subject then removes slots 4 to 10 that the
    // earlier launch left.
    launchOn(installedSubject(0));
    EXPECT_EQ(soundSlots().size(), 10u);
    launchOn(installedSubject(1));
    EXPECT_EQ(soundSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(readBack().phraseCount(), 3);

    // A subject without phrases starts nothing and leaves none of the earlier files.
    starts.clear();
    recorded.boxes.clear();
    // An empty subject: the earlier three sounds and the study list are deleted although nothing
    // launches.
    launchOn(installedSubject(2));
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, "There are no phrases to study");
    // This box has no icon, unlike the exclamation box for a refused folder.
    EXPECT_EQ(recorded.boxes[0].icon, MessageIcon::None);
    expectNoLaunch();
    EXPECT_TRUE(soundSlots().empty());
    EXPECT_FALSE(QFileInfo::exists(place.studyListFile()));
}

TEST_F(LaunchTest, FailuresToWriteOrToStartAreReportedAndTheWindowGivenBack)
{
    makeSubjectStore(installed + "animals.fre", tenPhrases("a"));
    makeTree();

    // The start seam reports failure: the error names btnAct_Click and the program, and the window
    // is enabled again.
    startSucceeds = false;
    launchOn(installedSubject(0));
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].startsWith("btnAct_Click: ")) << recorded.errors[0].toStdString();
    EXPECT_TRUE(recorded.errors[0].contains("01cardflip"));
    EXPECT_TRUE(recorded.mainWindowEnabled());

    // A folder where the study list should be: nothing is started.
    startSucceeds = true;
    starts.clear();
    recorded.errors.clear();
    QFile::remove(place.studyListFile());
    // A directory at the study list path makes writing it fail before any start.
    ASSERT_TRUE(QDir().mkpath(place.studyListFile()));
    launchOn(installedSubject(0));
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].startsWith("Write_Handoff_File: ")) << recorded.errors[0].toStdString();
    expectNoLaunch();

    // No temporary folder to write into: the subject cannot be gathered.
    recorded.errors.clear();
    recorded.boxes.clear();
    // The seam returns this folder on the next launch; nothing can be written there, so gathering
    // fails and nothing is left to study.
    place.folder = testsupport::sandboxDir() + "/no/such/folder/";
    launchOn(installedSubject(0));
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].startsWith("Get_Phraes_to_Study: "));
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].text, "There are no phrases to study");
    expectNoLaunch();
}

TEST_F(LaunchTest, APhraseOrTranslationPastTheLimitRefusesTheLaunchNamingTheSubjectAndTheText)
{
    // atLimit has exactly kMaxPhraseLength characters and justPast one more; huge is 4 + 10,000
    // characters.
    const QString atLimit(studylist::kMaxPhraseLength, QChar('k'));
    const QString justPast = QString(studylist::kMaxPhraseLength, QChar('j')) + 'x';
    const QString huge = QStringLiteral("hat ") + QString(10'000, QChar('h'));
    std::vector<PhraseRow> clothes = tenPhrases("c");
    clothes[3].phrase = huge;
    makeSubjectStore(installed + "clothes.fre", clothes);
    std::vector<PhraseRow> food = tenPhrases("f");
    food[9].translation = justPast;
    makeSubjectStore(installed + "food_and_drink.fre", food);
    std::vector<PhraseRow> house = tenPhrases("h");
    house[0].translation2 = justPast;
    makeSubjectStore(installed + "house.fre", house);
    std::vector<PhraseRow> jobs = tenPhrases("j");
    jobs[5] = {6, atLimit, atLimit, atLimit, "RIFF6"};
    makeSubjectStore(installed + "jobs.fre", jobs);
    makeCustomStore(custom + "Mine.vfre", {{"Meals", {{1, "j phrase 1", "j 1", ""}}, "jobs.fre"}});
    platform::Store store = platform::Store::open(custom + "Mine.vfre", platform::OpenMode::ReadWrite);
    // Adds one row per existing phrase, here the single phrase of Meals, pointing at phrase 10 of
    // food_and_drink.fre, whose translation is past the limit. Meals then draws one valid and one
    // over-long phrase.
    store.execute("INSERT INTO tblPhrases (fkParent, tfilename, nPhraseNo, tPhrase, tTranslation, tTranslation2) "
                  "SELECT fkParent, 'food_and_drink.fre', 10, 'f', 'f', '' FROM tblPhrases");
    makeTree();
    const NodeId meals = child(tree->nodes().roots().at(3), 0);
    tree->NodeClick(meals);

    const struct {
        const char* what;
        NodeId subject;
        QString named;
        QString quoted;
    } cases[] = {
        {"a phrase of 10,000 characters", installedSubject(0), "Clothes", huge.left(20)},
        {"a translation one past the limit", installedSubject(1), "Food And Drink", justPast.left(20)},
        {"a second translation one past the limit", installedSubject(2), "House", justPast.left(20)},
        {"a group drawing a phrase from a subject that has one", meals, "Food And Drink", justPast.left(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launchOn(installedSubject(3));  // texts of exactly the limit are studied
        ASSERT_EQ(starts.size(), 1u);
        // Phrase 6 of jobs has all three texts at exactly the limit. Launching it first also fills
        // sound slots that the refused launch must then clear.
        EXPECT_EQ(readBack().phrases[5].translation2, atLimit);
        starts.clear();
        recorded.boxes.clear();
        recorded.windowEvents.clear();

        launchOn(c.subject);

        ASSERT_EQ(recorded.boxes.size(), 1u);
        const QString text = recorded.boxes[0].text;
        EXPECT_EQ(recorded.boxes[0].title, "#103");
        EXPECT_EQ(recorded.boxes[0].icon, MessageIcon::Exclamation);
        // The subject title comes from the file name, so food_and_drink.fre shows as "Food And
        // Drink". For Meals the box names the source subject, not the group.
        EXPECT_TRUE(text.contains("The subject " + c.named + " ")) << text.toStdString();
        EXPECT_TRUE(text.contains("longer than 65 characters")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.quoted)) << text.toStdString();
        // Only the first 20 characters are checked as quoted, and the whole box stays under 300
        // characters even for the 10,004-character phrase.
        EXPECT_LT(text.size(), 300) << "the text is quoted in part only";
        // A refusal is reported in a box, not as a logged error.
        EXPECT_TRUE(recorded.errors.empty());
        expectNoLaunch();
        // The refused launch leaves no sound files, including those written by the jobs launch
        // just before.
        EXPECT_TRUE(soundSlots().empty());
    }
}

// The subject's other recordings cannot even be read: a launch that read every
// row's recording, to keep ten, would fail here.
TEST_F(LaunchTest, OnlyTheRecordingsOfThePhrasesHandedOverAreRead)
{
    // Through a view over the renamed table, rows above key 10 report a 2,000,000,000-byte
    // recording; reading any of them would fail.
    makeSubjectStore(installed + "clothes.fre", numberedPhrases(30));
    platform::Store store = platform::Store::open(installed + "clothes.fre", platform::OpenMode::ReadWrite);
    store.execute("ALTER TABLE tblPhrases RENAME TO tblRows");
    store.execute("CREATE VIEW tblPhrases AS SELECT pkPhraseNo, tPhrase, tTranslation, tTranslation2, "
                  "CASE WHEN pkPhraseNo > 10 THEN zeroblob(2000000000) ELSE bsound END AS bsound FROM tblRows");
    makeTree();
    tree->NodeClick(installedSubject(0));
    ASSERT_EQ(tree->nodes().children(installedSubject(0)).size(), 30u);

    launchOn(installedSubject(0));

    // No error means no over-sized recording was read; slots 1 to 10 hold the recordings of keys 1
    // to 10.
    EXPECT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(readBack().phraseCount(), 10);
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(testsupport::readFile(place.soundFile(slot)), "RIFF" + QByteArray::number(slot)) << slot;
}

TEST_F(LaunchTest, AnAccentStoredAsItsOwnCodePointReachesTheStudyListJoinedToItsLetter)
{
    // "e" followed by the combining acute accent U+0301, against the single code point U+00E9.
    const QString decomposed = QStringLiteral("the caf") + QChar('e') + QChar(0x0301);
    const QString composed = QStringLiteral("the caf") + QChar(0x00E9);
    std::vector<PhraseRow> rows = tenPhrases("a");
    rows[0] = {1, decomposed, decomposed, decomposed, "RIFF1"};
    makeSubjectStore(installed + "animals.fre", rows);
    makeCustomStore(custom + "Mine.vfre", {{"Cafes", {{1, decomposed, decomposed, decomposed}}, "animals.fre"}});
    makeTree();
    const NodeId cafes = child(tree->nodes().roots().at(3), 0);
    tree->NodeClick(installedSubject(0));
    tree->NodeClick(cafes);
    // What the tree shows is composed too.
    EXPECT_EQ(tree->node(child(installedSubject(0), 0))->text, composed);
    EXPECT_EQ(tree->node(child(cafes, 0))->text, composed);

    // Both the installed subject and a custom group holding the decomposed texts must write the
    // composed form into all three fields.
    for (const NodeId subject : {installedSubject(0), cafes}) {
        starts.clear();
        launchOn(subject);
        ASSERT_EQ(starts.size(), 1u);
        const studylist::StudyPhrase phrase = readBack().phrases.front();
        EXPECT_EQ(phrase.phrase, composed);
        EXPECT_EQ(phrase.translation, composed);
        EXPECT_EQ(phrase.translation2, composed);
    }
}

TEST(DeleteHandoffFiles, RemovesTheStudyListAndEverySoundSlotOfThisProgram)
{
    // Uses the real temporary folder and this process's id, as Delete_Handoff_Files does.
    const HandoffPlace place = HandoffPlace::ofThisProgram();
    testsupport::writeFile(place.studyListFile(), "list");
    for (int slot = 1; slot <= 10; ++slot) testsupport::writeFile(place.soundFile(slot), "RIFF");
    // A file under the next pid shows that deletion touches only this pid's names.
    const HandoffPlace other{place.folder, place.pid + 1};
    testsupport::writeFile(other.soundFile(1), "RIFF");

    Delete_Handoff_Files();

    EXPECT_FALSE(QFileInfo::exists(place.studyListFile()));
    for (int slot = 1; slot <= 10; ++slot) EXPECT_FALSE(QFileInfo::exists(place.soundFile(slot))) << slot;
    EXPECT_TRUE(QFileInfo::exists(other.soundFile(1)));
}

}  // namespace
}  // namespace launch
