// The preference writer in both modes: coalescing, flushing, the after-write hook, and what the
// main-thread mode writes when.
#include "engine/prefs/PreferenceWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/TempFolder.h"
#include "support/ThreadModeName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class PreferenceWriterModes : public testing::TestWithParam<ThreadMode> {
 protected:
  test::TempFolder tmp_;
  fs::path file_ = tmp_ / "prefs.json";
};

TEST_P(PreferenceWriterModes, FlushLeavesTheNewestTextWholeAndCallsTheHookPerWrite) {
  PreferenceWriter writer(file_, GetParam());
  std::vector<std::string> seen;  // the file as each hook call found it
  writer.SetAfterWrite([this, &seen] { seen.push_back(tmp_.Read("prefs.json")); });
  writer.Submit("first");
  writer.Submit("second");
  writer.Submit("third");
  writer.Flush();
  EXPECT_EQ(tmp_.Read("prefs.json"), "third");
  ASSERT_FALSE(seen.empty());
  EXPECT_LE(seen.size(), 3u);
  EXPECT_EQ(seen.back(), "third");
  EXPECT_EQ(FilesIn(tmp_.path()), 1u);  // no temp file left

  writer.Flush();  // nothing new: no write
  const std::size_t writes = seen.size();
  writer.Submit("fourth");
  writer.Flush();
  EXPECT_EQ(seen.size(), writes + 1);
  EXPECT_EQ(seen.back(), "fourth");
}

TEST_P(PreferenceWriterModes, WhatIsPendingIsWrittenWhenTheWriterGoes) {
  {
    PreferenceWriter writer(file_, GetParam());
    writer.Submit("kept");
  }
  EXPECT_EQ(tmp_.Read("prefs.json"), "kept");
}

TEST_P(PreferenceWriterModes, AFailedWriteIsLoggedWithoutTheHook) {
  tmp_.Write("file", "a file where the folder should go");
  PreferenceWriter writer(tmp_ / "file/prefs/prefs.json", GetParam());
  int hooks = 0;
  writer.SetAfterWrite([&hooks] { ++hooks; });
  std::vector<std::string> lines;
  Log::SetListener([&lines](std::string_view line) { lines.emplace_back(line); });
  writer.Submit("lost");
  writer.Flush();
  Log::SetListener({});
  EXPECT_EQ(hooks, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Preferences: not saved, cannot create the folder"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Modes, PreferenceWriterModes, test::kBothThreadModes, test::ThreadModeName);

// On the main thread a write happens only when the app asks (once a frame) or at Flush, and it
// is one write of the newest text however many came before it.
TEST(PreferenceWriter, OnTheMainThreadTextsWaitForTheFrameAndCoalesce) {
  test::TempFolder tmp;
  PreferenceWriter writer(tmp / "prefs.json", ThreadMode::MainThread);
  int hooks = 0;
  writer.SetAfterWrite([&hooks] { ++hooks; });
  for (int i = 0; i < 100; ++i) writer.Submit("text " + std::to_string(i));
  EXPECT_FALSE(fs::exists(tmp / "prefs.json"));
  writer.WritePending();
  EXPECT_EQ(tmp.Read("prefs.json"), "text 99");
  EXPECT_EQ(hooks, 1);
  writer.WritePending();  // nothing pending
  EXPECT_EQ(hooks, 1);
  writer.Submit("next");
  EXPECT_EQ(tmp.Read("prefs.json"), "text 99");
  writer.WritePending();
  EXPECT_EQ(tmp.Read("prefs.json"), "next");
  EXPECT_EQ(hooks, 2);
}

}  // namespace
}  // namespace engine
