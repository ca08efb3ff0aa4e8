// Whole-file reads that refuse what is not a small regular file, without ever blocking: the one
// way the engine reads a store or an asset from disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::RegularFile {

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct ReadResult {
  ReadStatus status;
  std::string bytes;  // the whole file when Ok
  std::string error;  // what went wrong, for the log (Failed, NotRegular, TooLarge)
};

// Only a regular file of at most maxBytes is read; a FIFO or device is never opened blocking.
ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);

// An asset's bytes: a file that is missing, unreadable, not regular, empty or larger than
// maxBytes gives nothing, with `error` one line naming the file and what is wrong.
std::optional<std::string> ReadAsset(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

}  // namespace engine::RegularFile
