/*
 * Passes the suite's sound flags to platform::sound, where only the async bit decides between
 * returning at once and waiting. A WAVE resource is kept in gWaveBuffer before it is played.
 */
#include "shared/Sound.h"

#include "platform/sound/Sound.h"
#include "platform/ui/Resources.h"

namespace shared {

QByteArray gWaveBuffer;

void Play_Sound_File(const QString& file, int flags)
{
    platform::sound::playFile(file, (flags & kSoundAsync) != 0);
}

int waveResourceFlags(std::optional<int> flags)
{
    // The memory bit is forced on: nullopt gives 2|4 = 6, and 1 gives 5.
    return flags.value_or(kSoundNoDefault | kSoundMemory) | kSoundMemory;
}

void Play_Wave_Resource(const QString& name, std::optional<int> flags)
{
    const QByteArray wave = platform::ui::resource(QStringLiteral("WAVE"), name);
    // An unknown name plays nothing and leaves gWaveBuffer as it was.
    if (wave.isEmpty()) return;
    gWaveBuffer = wave;
    platform::sound::playMemory(gWaveBuffer, (waveResourceFlags(flags) & kSoundAsync) != 0, name);
}

}  // namespace shared
