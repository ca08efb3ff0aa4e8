// Crash-safe replaces for small stores kept in the data folder (engine/base/RegularFile reads
// them): a crash at any moment leaves the old file or the new one, never a mix, and two writers
// never share a temp file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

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
