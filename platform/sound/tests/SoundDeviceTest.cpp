// The real SDL path, on SDL's dummy and disk drivers so no sound card is needed.
#include "platform/sound/Sound.h"

#include "TestEnvironment.h"
#include "WavFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

using namespace platform::sound;
using namespace std::chrono_literals;

namespace {

// Each test starts on SDL's dummy driver with device output chosen, and ends by closing the device
// so the next test opens it afresh.
class SoundDevice : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("DVL_SOUND", "sdl");
        useDriver("dummy");
    }
    void TearDown() override { shutdown(); }

    static void useDriver(const char* driver)
    {
        // SDL reads SDL_AUDIODRIVER when the device opens, so the device is closed first and the
        // next request reopens it on the new driver.
        shutdown();
        qputenv("SDL_AUDIODRIVER", driver);
    }

    static qint64 msToPlay(const std::function<void()>& play)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        play();
        return elapsed.elapsed();
    }
};

// Frames of the disk driver's output that are not silence (16-bit samples).
qint64 soundingSamples(const QByteArray& raw)
{
    // Steps through the bytes two at a time and counts each 16-bit sample that is not zero; an odd
    // trailing byte is ignored.
    qint64 count = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        count += (raw[i] != 0 || raw[i + 1] != 0) ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(SoundDevice, AsyncReturnsAtOnceAndANewSoundReplacesThePlayingOne)
{
    // Generous bounds: opening the device on a loaded machine can take a while,
    // but an async call never waits for the two-second sound.
    EXPECT_LT(msToPlay([] { playMemory(soundtest::toneWav(2000), true); }), 1000);
    // More than a second still queued shows the two-second sound was accepted and was not waited
    // for.
    EXPECT_GT(remaining(), 1000ms);

    const QString shortFile = testsupport::writeFile(testsupport::sandboxDir() + "/short.wav", soundtest::toneWav(100));
    playFile(shortFile, true);
    // The 100 ms sound replaced the long one; the 10 ms margin allows for rounding.
    EXPECT_LE(remaining(), 110ms);

    playMemory(soundtest::toneWav(2000), true);
    stop();
    EXPECT_EQ(remaining(), 0ms);
}

TEST_F(SoundDevice, SyncReturnsWhenTheSoundHasEnded)
{
    // A 300 ms 8-bit mono tone at 11025 Hz; the lower bound allows for timer granularity, and the
    // upper bound allows for opening the device.
    const qint64 ms = msToPlay([] { playMemory(soundtest::toneWav(300, 11025, 1, soundtest::Encoding::Unsigned8), false); });
    EXPECT_GE(ms, 290);
    EXPECT_LT(ms, 1500);
}

TEST_F(SoundDevice, SyncWaitsThroughTheInstalledWaitForTheSoundsLength)
{
    std::vector<std::chrono::milliseconds> waits;
    setSyncWait([&](std::chrono::milliseconds length) { waits.push_back(length); });
    // The recording wait returns at once, so a fast return shows that the sleep was replaced.
    EXPECT_LT(msToPlay([] { playMemory(soundtest::toneWav(300), false); }), 250) << "the installed wait did the waiting";
    playMemory(soundtest::toneWav(300), true);
    setSyncWait({});
    ASSERT_EQ(waits.size(), 1u) << "only the synchronous request waits";
    // The wait gets the clip's computed length, rounded up, not the cap.
    EXPECT_GE(waits[0], 300ms);
    EXPECT_LT(waits[0], 320ms);
}

TEST_F(SoundDevice, NothingToPlayReturnsAtOnceAndSilently)
{
    const QByteArray tone = soundtest::toneWav(2000);
    const QString sandbox = testsupport::sandboxDir();
    struct Case {
        const char* what;
        const char* driver;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"missing file", "dummy", [&] { playFile(sandbox + "/missing.wav", false); }},
        {"file that is no sound", "dummy",
         [&] { playFile(testsupport::writeFile(sandbox + "/bad.wav", "RIFF....WAVEjunk"), false); }},
        {"bad data", "dummy", [] { playMemory("not a sound", false); }},
        {"audio cannot start", "no-such-driver", [&] { playMemory(tone, false); }},
        // The disk driver cannot open its output in a missing folder: no device.
        {"no device", "disk", [&] {
             qputenv("SDL_DISKAUDIOFILE", (sandbox + "/missing/out.raw").toUtf8());
             playMemory(tone, false);
         }},
    };
    // Switching the driver closes the device, so each case starts with nothing open; an empty
    // queue afterwards shows nothing was played.
    for (const Case& c : cases) {
        useDriver(c.driver);
        EXPECT_LT(msToPlay(c.play), 200) << c.what;
        EXPECT_EQ(remaining(), 0ms) << c.what;
    }
}

TEST_F(SoundDevice, PlaysFromItsOwnCopyWhileTheCallerReusesItsBuffer)
{
    const QString output = testsupport::sandboxDir() + "/out.raw";
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    useDriver("disk");

    QByteArray buffer = soundtest::toneWav(300);
    playMemory(buffer, true);
    // Overwrites and drops the caller's buffer while the sound is still queued.
    buffer.fill('\0');
    buffer.clear();
    // This is longer than the 300 ms sound, so all of it reaches the disk output before shutdown
    // closes the file.
    QThread::msleep(450);
    shutdown();

    // The bound of 44100 × 2 × 0.25 = 22050 non-silent samples is a quarter second of 44.1 kHz
    // stereo, which leaves room for samples that pass through zero.
    const QByteArray raw = testsupport::readFile(output);
    // 300 ms of a 440 Hz tone reached the device, converted to its format.
    EXPECT_GT(soundingSamples(raw), 44100 * 2 * 0.25);
}

TEST_F(SoundDevice, StartingAudioLeavesTheProgramsSignalHandlersInPlace)
{
    // Installs do-nothing handlers for SIGTERM and SIGINT, then checks that opening audio left
    // both in place.
    struct sigaction ours{};
    ours.sa_handler = [](int) {};
    sigemptyset(&ours.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &ours, nullptr), 0);
    ASSERT_EQ(sigaction(SIGINT, &ours, nullptr), 0);

    playMemory(soundtest::toneWav(50), true);
    ASSERT_GT(remaining(), 0ms);  // audio really started

    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction now{};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, ours.sa_handler) << signal;
    }
}
