/*
 * Holds one slot for the next text and two counters under a mutex, and writes with the mutex
 * released. Submit fills the slot and raises submitted_; WriteOne empties it, on the thread
 * through Run or on the caller through WritePending, and then raises written_. Flush compares the
 * two counters, so it must not be called from the after-write hook.
 */
#include "engine/prefs/PreferenceWriter.h"

#include "engine/base/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

PreferenceWriter::PreferenceWriter(std::filesystem::path file, ThreadMode mode) : file_(std::move(file)), mode_(mode) {
  if (mode_ == ThreadMode::Workers) thread_ = std::thread([this] { Run(); });
}

PreferenceWriter::~PreferenceWriter() {
  if (mode_ == ThreadMode::MainThread) {
    WritePending();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PreferenceWriter::SetAfterWrite(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  afterWrite_ = std::move(hook);
}

void PreferenceWriter::Submit(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    ++submitted_;
  }
  wake_.notify_one();
}

void PreferenceWriter::WritePending() {
  if (mode_ != ThreadMode::MainThread) return;
  std::unique_lock lock(mutex_);
  if (pending_) WriteOne(lock);
}

void PreferenceWriter::Flush() {
  if (mode_ == ThreadMode::MainThread) return WritePending();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return written_ == submitted_; });
}

void PreferenceWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;  // stopping with nothing left to write
    WriteOne(lock);
  }
}

void PreferenceWriter::WriteOne(std::unique_lock<std::mutex>& lock) {
  // The caller holds the lock and has checked that pending_ has a value.
  const std::string text = std::move(*pending_);
  pending_.reset();
  // Read under the same lock as the text, so a Submit during the write is not counted as written:
  // if texts 4 and 5 were waiting and 6 arrives meanwhile, written_ becomes 5 and Flush waits on.
  const std::uint64_t generation = submitted_;
  const std::function<void()> afterWrite = afterWrite_;
  lock.unlock();
  if (WriteFile(text) && afterWrite) afterWrite();
  lock.lock();
  written_ = generation;
  done_.notify_all();
}

bool PreferenceWriter::WriteFile(const std::string& text) const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    Log::Line("Preferences: not saved, cannot create the folder " + file_.parent_path().string() + ": " + ec.message());
    return false;
  }
  std::string error;
  if (AtomicFile::Write(file_, text, error)) return true;
  Log::Line("Preferences: not saved, " + error);
  return false;
}

}  // namespace engine
