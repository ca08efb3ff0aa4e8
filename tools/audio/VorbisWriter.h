// Encodes an AudioBuffer as an Ogg Vorbis file with libvorbis (variable bit rate).
#pragma once

#include <string>

#include "audio/AudioBuffer.h"

namespace tools {

// `quality` is libvorbis' VBR quality, -0.1 .. 1.0.
bool WriteVorbis(const AudioBuffer& buffer, const std::string& path, float quality, std::string& error);

}  // namespace tools
