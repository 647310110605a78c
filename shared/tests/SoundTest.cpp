/*
 * Tests the shared sound wrappers against the platform's recorded sound requests. Each play shows
 * up as a tab-separated line giving the source, the size or path, the name as spelled by the
 * caller, and sync or async. setSink captures the requests themselves, so the bytes they carry can
 * be compared after gWaveBuffer changes.
 */
#include "shared/Sound.h"

#include "platform/sound/Sound.h"
#include "platform/ui/Resources.h"
#include "TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using platform::sound::SoundRequest;

namespace {

// Skips empty pieces, so an empty record gives an empty list.
QStringList recordedLines()
{
    return testsupport::soundRecord()
        .split('\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(WaveResourceFlags, MemoryBitIsAlwaysAddedAndOmittedFlagsMeanSix)
{
    // 2 gives 6 because the memory bit 4 is added, while 4 and 5 already carry it.
    const std::vector<std::pair<std::optional<int>, int>> cases{
        {std::nullopt, 6}, {1, 5}, {0, 4}, {4, 4}, {5, 5}, {2, 6}};
    for (const auto& [given, played] : cases)
        EXPECT_EQ(shared::waveResourceFlags(given), played) << given.value_or(-1);
}

TEST(PlayWaveResource, FlagOnePlaysFromMemoryAsyncAndNoFlagsPlaySync)
{
    const QByteArray wave = platform::ui::resource("WAVE", "BEEP");
    ASSERT_FALSE(wave.isEmpty());
    // The name differs in case from the BEEP resource, and the recorded line keeps the spelling
    // that was passed.
    shared::Play_Wave_Resource("beep", shared::kSoundAsync);
    shared::Play_Wave_Resource("Beep");
    const QString size = QString::number(wave.size()) + "B";
    EXPECT_EQ(recordedLines(), QStringList({"memory\t" + size + "\tbeep\tasync",
                                            "memory\t" + size + "\tBeep\tsync"}));
    EXPECT_EQ(shared::gWaveBuffer, wave);
}

TEST(PlayWaveResource, UnknownNamePlaysNothing)
{
    shared::Play_Wave_Resource("no such sound", shared::kSoundAsync);
    EXPECT_TRUE(recordedLines().isEmpty());
}

TEST(PlayWaveResource, SoundKeepsItsBytesWhenTheBufferIsReplaced)
{
    std::vector<SoundRequest> requests;
    platform::sound::setSink([&](const SoundRequest& request) { requests.push_back(request); });
    shared::Play_Wave_Resource("beep", shared::kSoundAsync);
    // The request's bytes are copied before gWaveBuffer is zeroed and replaced. Both checks then
    // show the request still holds the original resource bytes.
    const QByteArray played = requests.at(0).data;
    shared::gWaveBuffer.fill('\0');
    shared::gWaveBuffer = QByteArray("replaced");
    platform::sound::setSink({});
    EXPECT_EQ(requests.at(0).data, played);
    EXPECT_EQ(requests.at(0).data, platform::ui::resource("WAVE", "BEEP"));
}

TEST(PlaySoundFile, FlagsChooseSyncOrAsync)
{
    // Paths that do not exist are still passed on and recorded with their mode.
    shared::Play_Sound_File("/nowhere/a.wav", shared::kSoundSync);
    shared::Play_Sound_File("/nowhere/b.wav", shared::kSoundAsync);
    EXPECT_EQ(recordedLines(), QStringList({"file\t/nowhere/a.wav\tsync", "file\t/nowhere/b.wav\tasync"}));
}
