/*
 * Decodes a WAV image with SDL into a sample buffer that SDL_FreeWAV releases. It then either
 * measures the sound's length in its own format or converts it to a device format with SDL's
 * in-place converter, keeping only whole frames of the result.
 */
#include "platform/sound/WavClip.h"

#include <cstring>
#include <memory>

namespace platform::sound {
namespace {

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

struct DecodedWav {
    SDL_AudioSpec format{};
    std::unique_ptr<Uint8, WavDeleter> samples;
    Uint32 length = 0;  // bytes
};

std::optional<DecodedWav> decodeWav(const QByteArray& wav)
{
    if (wav.isEmpty())
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size()));
    if (!source)
        return std::nullopt;
    DecodedWav result;
    Uint8* rawBuffer = nullptr;
    // The 1 hands the memory source to SDL_LoadWAV_RW, which closes it whether or not decoding
    // succeeds.
    if (!SDL_LoadWAV_RW(source, 1, &result.format, &rawBuffer, &result.length))
        return std::nullopt;
    result.samples.reset(rawBuffer);
    return result;
}

}  // namespace

std::optional<std::chrono::milliseconds> wavDuration(const QByteArray& wav)
{
    const std::optional<DecodedWav> decoded = decodeWav(wav);
    if (!decoded)
        return std::nullopt;
    const PcmFormat own{decoded->format.freq, decoded->format.format, decoded->format.channels};
    // Example: 5513 frames at 22050 Hz play (5513000 + 22049) / 22050 = 251 ms.
    return own.duration(static_cast<qint64>(decoded->length) / own.bytesPerFrame());
}

std::optional<PcmClip> convertWav(const QByteArray& wav, const PcmFormat& target)
{
    const std::optional<DecodedWav> decodedWav = decodeWav(wav);
    if (!decodedWav)
        return std::nullopt;
    const SDL_AudioSpec& sourceFormat = decodedWav->format;
    const Uint32 length = decodedWav->length;
    const std::unique_ptr<Uint8, WavDeleter>& decoded = decodedWav->samples;

    // The converter, not an audio stream: streams of this SDL drop the last
    // few hundred frames of a resampled sound when flushed.
    SDL_AudioCVT converter;
    if (SDL_BuildAudioCVT(&converter, sourceFormat.format, sourceFormat.channels, sourceFormat.freq,
                          target.format, static_cast<Uint8>(target.channels), target.frequency)
        < 0)
        return std::nullopt;
    // SDL_ConvertAudio works in place and may need len_mult times the source size, so the work
    // buffer is that large and starts with a copy of the samples.
    QByteArray work(static_cast<qsizetype>(length) * converter.len_mult, Qt::Uninitialized);
    if (length > 0)
        std::memcpy(work.data(), decoded.get(), length);
    converter.buf = reinterpret_cast<Uint8*>(work.data());
    converter.len = static_cast<int>(length);
    // An empty data chunk skips conversion and yields an empty clip of 0 ms.
    if (converter.needed && length > 0 && SDL_ConvertAudio(&converter) != 0)
        return std::nullopt;
    const int converted = converter.needed ? converter.len_cvt : static_cast<int>(length);

    const int frameBytes = target.bytesPerFrame();
    PcmClip clip;
    // Trims a partial trailing frame: 4099 converted bytes at 4 bytes per frame keep 4096.
    clip.samples = work.left(converted - converted % frameBytes);
    clip.duration = target.duration(clip.samples.size() / frameBytes);
    return clip;
}

}  // namespace platform::sound
