// Writes the preference file, so a save never costs the main thread its two fsyncs: on a thread
// of its own, or (ThreadMode::MainThread) once a frame from WritePending. Only the newest text
// matters: texts submitted before a write starts are coalesced into one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/ThreadMode.h"

namespace engine {

class PreferenceWriter {
 public:
  explicit PreferenceWriter(std::filesystem::path file, ThreadMode mode = kDefaultThreadMode);
  // Writes what is still pending first.
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Called after each write that reached the disk, on the thread that wrote (a browser syncs its
  // file system to storage there).
  void SetAfterWrite(std::function<void()> hook);

  // The file's next contents; replaces any text not yet written.
  void Submit(std::string text);
  // Main-thread mode: writes the pending text, if any (the app, once a frame). Else nothing:
  // the thread writes on its own.
  void WritePending();
  // Returns once everything submitted so far is on disk (or its failure logged).
  void Flush();

 private:
  void Run();
  // Takes the pending text and writes it; the lock is released meanwhile.
  void WriteOne(std::unique_lock<std::mutex>& lock);
  bool WriteFile(const std::string& text) const;

  const std::filesystem::path file_;
  const ThreadMode mode_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: a text is pending, or stop
  std::condition_variable done_;  // Flush: a write has ended
  std::optional<std::string> pending_;
  std::function<void()> afterWrite_;
  std::uint64_t submitted_ = 0;  // texts submitted, and the newest of them written
  std::uint64_t written_ = 0;
  bool stop_ = false;
  std::thread thread_;  // last: started once everything it reads exists
};

}  // namespace engine
