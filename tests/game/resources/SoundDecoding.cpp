/*
 * Turns a whole Ogg Vorbis or MP3 file into float samples, one vector per channel, and measures
 * such samples for level. Both decoders fill the same DecodedSound, so levelsOf and the callers
 * need not know the format. A read error part way gives nullopt, not the samples read so far. The
 * library handles are released before a result is returned, and the samples are owned copies.
 */
#include "SoundDecoding.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <memory>

std::optional<DecodedSound> decodeOggVorbis(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return std::nullopt;
    // The info belongs to the open file, so rate and channel count are copied out before ov_clear.
    vorbis_info* info = ov_info(&file, -1);
    DecodedSound out;
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.samples.resize(static_cast<size_t>(out.channels));
    bool ok = true;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts samples per channel: 0 is the end of the file and a negative value an error or
        // a gap in the data.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            // Leaves the loop instead of returning, so that ov_clear still runs.
            ok = false;
            break;
        }
        // pcm points into the decoder's own buffer, which the next read reuses, so the samples are
        // copied now.
        for (int c = 0; c < out.channels; ++c)
            out.samples[c].insert(out.samples[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&file);
    if (!ok)
        return std::nullopt;
    return out;
}

std::optional<DecodedSound> decodeMp3(const std::string& path) {
    // The library is set up once, on the first call, and the outcome is remembered for later
    // calls.
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised)
        return std::nullopt;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete);
    if (!handle)
        return std::nullopt;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clears the accepted output formats, so only the one set next remains. The read loop takes
    // the bytes as floats and would misread any other encoding.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), 44100, MPG123_STEREO | MPG123_MONO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
        return std::nullopt;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return std::nullopt;
    DecodedSound out;
    out.rate = static_cast<int>(rate);
    out.channels = channels;
    out.samples.resize(static_cast<size_t>(channels));
    std::vector<float> buffer(16384);
    for (;;) {
        size_t bytes = 0;
        int result = mpg123_read(handle.get(), buffer.data(), buffer.size() * sizeof(float), &bytes);
        size_t values = bytes / sizeof(float);
        // Samples arrive interleaved, so value i belongs to channel i % channels. This relies on
        // each read starting at channel 0; the buffer's 16384 values divide evenly for mono and
        // stereo. Values are stored before result is examined, which keeps any that come with the
        // final call.
        for (size_t i = 0; i < values; ++i)
            out.samples[i % channels].push_back(buffer[i]);
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK)
            return std::nullopt;
    }
    mpg123_close(handle.get());
    return out;
}

// Peak and rms run over all channels together, and a sound without samples gives an rms of 0. A
// NaN never wins the std::max comparison and so leaves no trace in peak; the finite flag is what
// reports it.
Levels levelsOf(const DecodedSound& sound) {
    Levels levels;
    double sum = 0;
    size_t count = 0;
    for (const auto& channel : sound.samples) {
        for (float s : channel) {
            if (!std::isfinite(s))
                levels.finite = false;
            levels.peak = std::max(levels.peak, std::fabs(s));
            sum += static_cast<double>(s) * s;
            ++count;
        }
    }
    levels.rms = count ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
    return levels;
}
