// One process per data folder: two copies of the game on one folder once tore each other's store.
#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Json.h"

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndFreedWhenItGoes) {
  test::TempFolder tmp;
  const auto folder = tmp / "data";  // made on the way
  std::unique_ptr<DataFolderLock> first, second;
  std::string error;
  ASSERT_EQ(DataFolderLock::Acquire(folder, first, error), DataFolderLock::Result::Locked) << error;
  EXPECT_EQ(DataFolderLock::Acquire(folder, second, error), DataFolderLock::Result::InUse);
  EXPECT_EQ(second, nullptr);
  first.reset();
  EXPECT_EQ(DataFolderLock::Acquire(folder, second, error), DataFolderLock::Result::Locked) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockSaysWhy) {
  test::TempFolder tmp;
  tmp.Write("file", "not a folder");
  std::unique_ptr<DataFolderLock> lock;
  std::string error;
  EXPECT_EQ(DataFolderLock::Acquire(tmp / "file", lock, error), DataFolderLock::Result::Failed);
  EXPECT_NE(error.find("file"), std::string::npos) << error;
}

// The game run while another process holds its folder: it names the folder and the way out,
// leaves the store alone and ends with 1; once the folder is free it runs.
TEST(DataFolderLock, ASecondGameOnTheSameFolderRefusesToStart) {
  test::TempFolder data;
  data.Write("prefs.json", "{torn");  // the owner's to mend: the refused game must not move it aside
  std::unique_ptr<DataFolderLock> held;
  std::string error;
  ASSERT_EQ(DataFolderLock::Acquire(data.path(), held, error), DataFolderLock::Result::Locked) << error;

  const test::OctileRun refused = test::RunOctile({"--headless", "--frames", "1", "--data-dir", data.path().string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("the data folder " + data.path().string() + " is in use"), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("--data-dir"), std::string::npos);
  EXPECT_EQ(data.Read("prefs.json"), "{torn");

  held.reset();
  const test::OctileRun started = test::RunOctile({"--headless", "--frames", "1", "--data-dir", data.path().string()});
  EXPECT_EQ(started.exitCode, 0) << started.err;
}

// A copy killed while saving leaves its temp file; the next owner of the folder clears it and
// keeps the store it had.
TEST(DataFolderLock, TheOwnerClearsTempFilesOfAKilledSave) {
  test::TempFolder data;
  data.Write("prefs.json", R"({"best": 12})");
  data.Write("prefs.json.tmp-4242-0-0", R"({"be)");
  data.Write("leaderboard.json.tmp-4242-1-0", "");
  const test::OctileRun run = test::RunOctile({"--headless", "--frames", "1", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.json.tmp-4242-0-0"));
  EXPECT_FALSE(std::filesystem::exists(data / "leaderboard.json.tmp-4242-1-0"));
  EXPECT_EQ(nlohmann::json::parse(data.Read("prefs.json")).value("best", 0), 12) << data.Read("prefs.json");
}

}  // namespace
