// Whole-file reads with a size limit and writes by atomic replace (temp file, flush, rename), so
// a crash at any moment leaves the old file or the new one; a bad file can be moved aside.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct ReadResult {
  ReadStatus status;
  std::string bytes;
  std::string error;
};

ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);
bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
// Renames the file to <name>.corrupt-<UTC time>; the new path, empty when it failed.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace engine::AtomicFile
