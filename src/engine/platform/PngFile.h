// PNG writing shared by pictures and screenshots: 8-bit RGBA rows from the top, written for speed
// over size (screenshots and test pictures are written often and read back).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::PngFile {

// Replaces an existing file. False with `error` set when it could not be written; no file is
// left then.
bool WriteRgba(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba, std::string& error);

}  // namespace engine::PngFile
