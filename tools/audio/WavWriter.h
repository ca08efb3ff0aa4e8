// Writes an AudioBuffer as a 16-bit stereo PCM WAV file, with seeded TPDF dither.
#pragma once

#include <string>

#include "audio/AudioBuffer.h"

namespace tools {

bool WriteWav(const AudioBuffer& buffer, const std::string& path, std::string& error);

}  // namespace tools
