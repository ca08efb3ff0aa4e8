// Whole-file reads and crash-safe replaces for small stores kept in the data folder: a crash at
// any moment leaves the old file or the new one, never a mix, and two writers never share a
// temp file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct ReadResult {
  ReadStatus status;
  std::string bytes;  // the whole file when Ok
  std::string error;  // what went wrong, for the log (Failed, NotRegular, TooLarge)
};

// Only a regular file of at most maxBytes is read; a FIFO or device is never opened blocking.
ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);

// Temp file beside `path` with a unique name created exclusively (O_EXCL), written, flushed
// (fsync), renamed over `path`, folder synced. False with `error` set when any step failed; the
// temp file is removed then, and `path` is either untouched or (a failed folder sync only)
// already replaced.
bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Whether a file can be created in `folder` (made first when missing): a probe file is created
// exclusively and removed. False with `error` saying why.
bool CanCreateIn(const std::filesystem::path& folder, std::string& error);

// Removes the temp files of `path` that a writer killed mid-write left beside it. Only for the
// folder's owner (the data folder lock): another writer's temp file would go too.
void RemoveStaleTemps(const std::filesystem::path& path);

// Renames a corrupt file aside (path + ".corrupt-<UTC time>", unique); empty when it failed,
// with errno telling why.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace engine::AtomicFile
