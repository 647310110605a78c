/*
 * Tests endProgram's order and guards. Before-end hooks run first, in the order added, even past
 * one that throws; shutdown hooks run after them. A second call runs no hook again but still calls
 * the end function. Hooks tied to a destroyed object are skipped, and a call from inside a hook is
 * ignored. Death tests check that the default end leaves the process with its code and that a
 * plain exit still runs the before-end hooks once.
 */
#include "platform/ui/EndProgram.h"

#include "TestEnvironment.h"

#include <QObject>

#include <gtest/gtest.h>

#include <fstream>

using namespace platform::ui;

// The throw in the second before-end hook stops neither the later hooks nor the end function; the
// second call, given no code, reaches the end function with 0.
TEST(EndProgram, RunsBeforeEndHooksThenShutdownHooksOnceThenTheEndFunction)
{
    std::vector<std::string> steps;
    addShutdownHook([&] { steps.push_back("close audio"); });
    addBeforeEndHook([&] { steps.push_back("delete sound copies"); });
    addBeforeEndHook([&] {
        steps.push_back("failing step");
        throw std::runtime_error("disk gone");
    });
    addShutdownHook([&] { steps.push_back("sync settings"); });
    std::vector<int> codes;
    setEndFunction([&](int code) { codes.push_back(code); });

    endProgram(4);
    endProgram();
    EXPECT_EQ(steps, std::vector<std::string>({"delete sound copies", "failing step", "close audio", "sync settings"}));
    EXPECT_EQ(codes, std::vector<int>({4, 0}));
}

TEST(EndProgram, SkipsHooksWhoseContextIsGone)
{
    int runs = 0;
    auto* window = new QObject;
    QObject kept;
    // Deleting window drops its hook, so only the hook tied to kept adds to runs.
    addBeforeEndHook([&] { runs += 10; }, window);
    addBeforeEndHook([&] { runs += 1; }, &kept);
    delete window;
    setEndFunction([](int) {});
    endProgram();
    EXPECT_EQ(runs, 1);
}

TEST(EndProgram, ACallFromAHookIsIgnored)
{
    int ends = 0;
    addBeforeEndHook([] { endProgram(9); });
    setEndFunction([&](int code) {
        ++ends;
        EXPECT_EQ(code, 2);
    });
    endProgram(2);
    EXPECT_EQ(ends, 1);
}

TEST(EndProgram, ByDefaultLeavesTheProcessAtOnceAfterTheHooks)
{
    const std::string marker = (testsupport::sandboxDir() + "/hook-ran").toStdString();
    // The marker file shows that the hook ran before the child left with code 3 and that the line
    // after endProgram never ran.
    EXPECT_EXIT(
        {
            addBeforeEndHook([&] { std::ofstream(marker) << "deleted"; });
            endProgram(3);
            std::ofstream(marker) << "returned";  // never reached
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(testsupport::readFile(QString::fromStdString(marker)), "deleted");
}

TEST(EndProgram, AnExitFromALibraryStillRunsTheBeforeEndHooksOnce)
{
    // As Qt's display plugin leaves when the display goes away: exit(1) from an event handler.
    const std::string marker = (testsupport::sandboxDir() + "/exit-hook-ran").toStdString();
    EXPECT_EXIT(
        {
            addBeforeEndHook([&] { std::ofstream(marker, std::ios::app) << "deleted;"; });
            addShutdownHook([&] { std::ofstream(marker, std::ios::app) << "closed;"; });
            std::exit(1);
        },
        testing::ExitedWithCode(1), "");
    // Only the before-end hook wrote; the shutdown hook does not run on a plain exit.
    EXPECT_EQ(testsupport::readFile(QString::fromStdString(marker)), "deleted;");

    // An end through endProgram does not run them a second time on its way out.
    const std::string ended = (testsupport::sandboxDir() + "/ended-hook-ran").toStdString();
    EXPECT_EXIT(
        {
            addBeforeEndHook([&] { std::ofstream(ended, std::ios::app) << "deleted;"; });
            setEndFunction([](int code) { std::exit(code); });
            endProgram(4);
        },
        testing::ExitedWithCode(4), "");
    EXPECT_EQ(testsupport::readFile(QString::fromStdString(ended)), "deleted;");
}
