/*
 * Routes each play request to an installed sink, or else by the environment's sound setting to
 * nothing, a record file or one process-wide SDL device. Device playback reads the WAV bytes,
 * stops what is playing, converts the image to the device's format, queues it and, for a
 * synchronous request, waits for the clip's computed length capped at kSyncWaitCap, through the
 * installed wait or a sleep. The device, sink and wait live in function-local statics created on
 * first use.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/SdlAudioDevice.h"
#include "platform/sound/SoundRecorder.h"
#include "platform/sound/SoundSetting.h"
#include "platform/sound/WavClip.h"

#include <QFile>

#include <algorithm>
#include <thread>

namespace platform::sound {
namespace {

SdlAudioDevice& device()
{
    static SdlAudioDevice instance;
    return instance;
}

SoundSink& installedSink()
{
    static SoundSink sink;
    return sink;
}

SyncWait& installedSyncWait()
{
    static SyncWait wait;
    return wait;
}

void waitWhilePlaying(std::chrono::milliseconds length)
{
    if (const SyncWait wait = installedSyncWait())
        wait(length);
    else
        std::this_thread::sleep_for(length);
}

QByteArray wavBytes(const SoundRequest& request)
{
    if (request.source == SoundRequest::Source::Memory)
        return request.data;
    QFile file(request.path);
    // An unreadable file gives empty bytes, which conversion refuses, so nothing plays.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void playOnDevice(const SoundRequest& request)
{
    const QByteArray wav = wavBytes(request);
    if (!device().ensureOpen())
        return;
    // A new request always ends the current sound, even when its own data is unusable.
    device().stop();
    const std::optional<PcmClip> clip = convertWav(wav, device().format());
    if (!clip)
        return;
    device().play(*clip);
    // The computed length, not the queue: a suspended device would never drain it.
    if (!request.async)
        waitWhilePlaying(std::min(clip->duration, kSyncWaitCap));
}

void dispatch(const SoundRequest& request)
{
    if (const SoundSink& sink = installedSink()) {
        sink(request);
        return;
    }
    // The setting is read on every request, so a change to the environment takes effect with the
    // next sound.
    const SoundSetting setting = soundSettingFromEnvironment();
    switch (setting.output) {
    case SoundSetting::Output::None:
        return;
    case SoundSetting::Output::Record:
        appendRecord(setting.recordFile, request);
        return;
    case SoundSetting::Output::Device:
        playOnDevice(request);
        return;
    }
}

}  // namespace

void playFile(const QString& path, bool async)
{
    SoundRequest request;
    request.source = SoundRequest::Source::File;
    request.path = path;
    request.async = async;
    dispatch(request);
}

void playMemory(const QByteArray& wav, bool async, const QString& name)
{
    SoundRequest request;
    request.source = SoundRequest::Source::Memory;
    request.data = wav;
    request.name = name;
    request.async = async;
    dispatch(request);
}

void stop() { device().stop(); }

void shutdown() { device().close(); }

std::chrono::milliseconds playLength(const QByteArray& wav)
{
    // Bytes that are no WAV image give 0 rather than an empty result.
    return wavDuration(wav).value_or(std::chrono::milliseconds(0));
}

// Measured from the device's queue, unlike the synchronous wait, which uses the computed length.
std::chrono::milliseconds remaining() { return device().queued(); }

void setSyncWait(SyncWait wait) { installedSyncWait() = std::move(wait); }

void setSink(SoundSink sink) { installedSink() = std::move(sink); }

}  // namespace platform::sound
