// Writing finished sounds: Ogg Vorbis for effects and voices, MP3 for music. MP3 files carry
// the encoder's delay and padding in their info frame, so gapless decoders give back exactly the
// samples written and a loop restarts on the very next sample.
#pragma once

#include "Signal.h"

#include <string>

namespace soundgen {

// Throws std::runtime_error when the file cannot be written. `quality` is Vorbis's 0..1 scale.
void writeOggVorbis(const std::string& path, const Signal& mono, float quality = 0.4f);
// `vbrQuality` is LAME's 0 (best) .. 9 scale.
void writeMp3(const std::string& path, const Stereo& stereo, int vbrQuality = 4);

} // namespace soundgen
