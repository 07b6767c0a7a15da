// Decoding the built sound files back to samples, so the tests can hear what players will.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples; // one vector per channel
    size_t frames() const { return samples.empty() ? 0 : samples[0].size(); }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
};

// Ogg Vorbis through libvorbisfile; nullopt when the file does not decode.
std::optional<DecodedSound> decodeOggVorbis(const std::string& path);
// MP3 through libmpg123 with gapless decoding (the encoder's delay and padding removed).
std::optional<DecodedSound> decodeMp3(const std::string& path);

struct Levels {
    float peak = 0;
    float rms = 0;
    bool finite = true;
};
Levels levelsOf(const DecodedSound& sound);
