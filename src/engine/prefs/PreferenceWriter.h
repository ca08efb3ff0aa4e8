// Writes the preference file on a thread of its own, so a save never costs the main thread its
// two fsyncs. Only the newest text matters: texts submitted while a write runs are coalesced
// into one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PreferenceWriter {
 public:
  explicit PreferenceWriter(std::filesystem::path file);
  // Writes what is still pending first.
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // The file's next contents; replaces any text not yet written.
  void Submit(std::string text);
  // Returns once everything submitted so far is on disk (or its failure logged).
  void Flush();

 private:
  void Run();
  void WriteFile(const std::string& text) const;

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: a text is pending, or stop
  std::condition_variable done_;  // Flush: a write has ended
  std::optional<std::string> pending_;
  std::uint64_t submitted_ = 0;  // texts submitted, and the newest of them written
  std::uint64_t written_ = 0;
  bool stop_ = false;
  std::thread thread_;  // last: started once everything it reads exists
};

}  // namespace engine
