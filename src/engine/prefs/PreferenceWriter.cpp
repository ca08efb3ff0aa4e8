/*
 * Passes text from callers to one thread through a single pending slot guarded by mutex_. Submit
 * fills the slot and counts up, Run empties it and writes with the mutex released, and Flush waits
 * until the written count has caught up.
 */
#include "engine/prefs/PreferenceWriter.h"

#include "engine/base/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

PreferenceWriter::PreferenceWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PreferenceWriter::Submit(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    ++submitted_;
  }
  wake_.notify_one();
}

void PreferenceWriter::Flush() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return written_ == submitted_; });
}

void PreferenceWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;  // stopping with nothing left to write
    const std::string text = std::move(*pending_);
    pending_.reset();
    // Read under the same lock as the text: after three quick submits only the third text is
    // pending and this is 3, so written_ jumps to 3.
    const std::uint64_t generation = submitted_;
    lock.unlock();
    WriteFile(text);
    lock.lock();
    // Counted even when the write failed, or Flush would wait forever.
    written_ = generation;
    done_.notify_all();
  }
}

void PreferenceWriter::WriteFile(const std::string& text) const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    Log::Line("Preferences: not saved, cannot create the folder " + file_.parent_path().string() + ": " + ec.message());
    return;
  }
  std::string error;
  if (!AtomicFile::Write(file_, text, error)) Log::Line("Preferences: not saved, " + error);
}

}  // namespace engine
