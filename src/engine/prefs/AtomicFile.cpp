#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/base/FileDescriptor.h"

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

constexpr std::string_view kTempMark = ".tmp-";

// Unique among processes (pid) and among writes of this one (counter); O_EXCL settles the rest.
std::filesystem::path TempName(const std::filesystem::path& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += std::string(kTempMark) + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
          std::to_string(attempt);
  return temp;
}

// The name TempName gives `file`: file + ".tmp-" + three numbers joined by "-".
bool IsTempNameOf(std::string_view name, std::string_view file) {
  if (name.size() <= file.size() + kTempMark.size() || !name.starts_with(file)) return false;
  name.remove_prefix(file.size());
  if (!name.starts_with(kTempMark)) return false;
  name.remove_prefix(kTempMark.size());
  int numbers = 0;
  for (std::size_t start = 0; start <= name.size(); ++numbers) {
    const std::size_t end = std::min(name.find('-', start), name.size());
    const std::string_view digits = name.substr(start, end - start);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    start = end + 1;
  }
  return numbers == 3;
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

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::filesystem::path temp;
  int raw = -1;
  for (int attempt = 0; raw < 0 && attempt < 100; ++attempt) {
    temp = TempName(path, attempt);
    raw = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) {
    error = "cannot create " + temp.string() + ": " + Errno();
    return false;
  }
  FileDescriptor fd(raw);
  const auto fail = [&](const std::string& what) {
    error = "cannot " + what + ": " + Errno();
    unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), bytes) || fsync(fd.get()) != 0) return fail("write " + temp.string());
  if (!fd.Close()) return fail("close " + temp.string());
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("rename " + temp.string() + " to " + path.string());
#ifdef __EMSCRIPTEN__
  // A page's folder is in memory until it is copied to IndexedDB; web/pre.js coalesces the copies.
  EM_ASM({
    if (Module.octileSyncStorage) Module.octileSyncStorage();
  });
  return true;
#else
  // The rename itself survives a power cut only once the folder is on disk.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || fsync(dir.get()) != 0) {
    error = "the folder " + folder.string() + " cannot be synced: " + Errno();
    return false;
  }
  return true;
#endif
}

bool CanCreateIn(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path probe = TempName(folder / "probe", 0);
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = (ec ? ec.message() : Errno());
    return false;
  }
  close(fd);
  unlink(probe.c_str());
  return true;
}

void RemoveStaleTemps(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string file = path.filename().string();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!IsTempNameOf(entry.path().filename().string(), file)) continue;
    std::error_code removeError;
    std::filesystem::remove(entry.path(), removeError);
  }
}

namespace {
// rename that fails with EEXIST rather than replace `to`.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
  // The browser has no renameat2, and one page alone writes its folder (a second tab is refused).
  std::error_code ec;
  if (std::filesystem::exists(to, ec)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
#else
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#endif
}
}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& path) {
  std::filesystem::path base = path;
  base += ".corrupt-";
  base += UtcStamp();
  std::filesystem::path aside = base;
  for (int n = 2; n < 1000; ++n) {
    // Never over an earlier piece of evidence, even one another process just made.
    if (RenameNoReplace(path, aside)) return aside;
    if (errno != EEXIST) return {};
    aside = base;
    aside += '-';  // piece by piece: g++ 12 at -O2 takes `"-" + std::string` for an overlapping copy
    aside += std::to_string(n);
  }
  return {};
}

}  // namespace engine::AtomicFile
