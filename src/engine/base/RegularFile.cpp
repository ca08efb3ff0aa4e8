/*
 * Opens the path once and checks that same descriptor, so the file that was judged is the one
 * read, then gathers its bytes in pieces up to the limit. Failures come back as a status with a
 * text, which ReadAsset turns into one line naming the path. An empty file is Ok for Read but
 * refused by ReadAsset.
 */
#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/base/FileDescriptor.h"

namespace engine::RegularFile {

namespace {

std::string Errno() { return std::strerror(errno); }

}  // namespace

ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking so a FIFO opens at once; fstat then refuses it before any read.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    // ENOTDIR means a parent in the path is not a directory, so nothing can exist there either.
    if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}, "missing"};
    return {ReadStatus::Failed, {}, Errno()};
  }
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return {ReadStatus::Failed, {}, Errno()};
  if (!S_ISREG(info.st_mode)) return {ReadStatus::NotRegular, {}, "not a regular file"};
  const auto tooLarge = [maxBytes] {
    return ReadResult{ReadStatus::TooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
  };
  // Refused before any memory is reserved for it.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  // Read to the end, not to st_size: the file may grow meanwhile, and never past the bound.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    // A signal came before any byte was read; nothing is lost by trying again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {ReadStatus::Failed, {}, Errno()};
    if (n == 0) break;
    // Tested before appending, so `bytes` never passes the limit: with maxBytes 5000, a piece of
    // 4096 fits, and 1000 more would make 5096 and is refused.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {ReadStatus::Ok, std::move(bytes), {}};
}

std::optional<std::string> ReadAsset(const std::filesystem::path& path, std::size_t maxBytes, std::string& error) {
  ReadResult read = Read(path, maxBytes);
  if (read.status == ReadStatus::Ok && read.bytes.empty()) read.error = "empty";
  else if (read.status == ReadStatus::Ok) return std::move(read.bytes);
  error = path.string() + ": " + read.error;
  return std::nullopt;
}

}  // namespace engine::RegularFile
