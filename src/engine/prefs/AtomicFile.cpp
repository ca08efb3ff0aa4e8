#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine::AtomicFile {

namespace {
std::string Errno() { return std::strerror(errno); }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
}  // namespace

ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes) {
  // Opened without blocking, so a FIFO in the file's place cannot stall the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}, {}};
    return {ReadStatus::Failed, {}, Errno()};
  }
  ReadResult result{ReadStatus::Ok, {}, {}};
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    result = {ReadStatus::Failed, {}, Errno()};
  } else if (!S_ISREG(st.st_mode)) {
    result = {ReadStatus::NotRegular, {}, "not a regular file"};
  } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    result = {ReadStatus::TooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
  } else {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = {ReadStatus::Failed, {}, Errno()};
        break;
      }
      if (n == 0) break;
      result.bytes.append(buffer, static_cast<std::size_t>(n));
      if (result.bytes.size() > maxBytes) {
        result = {ReadStatus::TooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
        break;
      }
    }
  }
  close(fd);
  return result;
}

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  // A temp name of this process and call only, so two writers never share one.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + Errno();
    return false;
  }
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  const std::string why = written ? "" : Errno();
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    error = "cannot write " + temp.string() + ": " + (written ? Errno() : why);
    unlink(temp.c_str());
    return false;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temp.string() + " to " + path.string() + ": " + Errno();
    unlink(temp.c_str());
    return false;
  }
  const int dir = open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
  const std::string base = path.string() + ".corrupt-" + UtcStamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  std::filesystem::rename(path, aside, ec);
  if (ec) return {};
  return aside;
}

}  // namespace engine::AtomicFile
