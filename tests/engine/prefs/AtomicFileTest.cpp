// Replaces that two writers at once can't tear.
#include "engine/prefs/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace AtomicFile = engine::AtomicFile;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, WriteReplacesWholeAndLeavesNoTempFile) {
  test::TempFolder tmp;
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(tmp / "store", "first", error)) << error;
  ASSERT_TRUE(AtomicFile::Write(tmp / "store", "second, longer", error)) << error;
  EXPECT_EQ(tmp.Read("store"), "second, longer");
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"store"});
}

TEST(AtomicFile, AFailedWriteSaysWhyAndLeavesNothing) {
  test::TempFolder tmp;
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(tmp / "missing/store", "x", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  fs::create_directory(tmp / "store");  // a folder in the way: the rename fails
  EXPECT_FALSE(AtomicFile::Write(tmp / "store", "x", error));
  EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"store"});
}

// Two processes replacing one file as fast as they can: a reader only ever sees one writer's
// whole text (a shared temp name let one truncate the other's half-written file).
TEST(AtomicFile, TwoWritersAtOnceNeverTearTheFile) {
  test::TempFolder tmp;
  const std::string texts[2] = {std::string(20000, 'a'), std::string(30000, 'b')};
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(tmp / "store", texts[0], error));
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      std::string childError;
      for (int i = 0; i < 200; ++i)
        if (!AtomicFile::Write(tmp / "store", texts[w], childError)) _exit(1);
      _exit(0);
    }
  }
  int torn = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string seen = tmp.Read("store");
    if (seen != texts[0] && seen != texts[1]) ++torn;
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(torn, 0);
  const std::string last = tmp.Read("store");
  EXPECT_TRUE(last == texts[0] || last == texts[1]);
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"store"});
}

TEST(AtomicFile, MoveAsideKeepsEveryEarlierFile) {
  test::TempFolder tmp;
  std::vector<fs::path> asides;
  for (const char* text : {"one", "two", "three"}) {
    tmp.Write("store", text);
    asides.push_back(AtomicFile::MoveAside(tmp / "store"));
    ASSERT_FALSE(asides.back().empty());
    EXPECT_EQ(asides.back().parent_path(), tmp.path());
    EXPECT_EQ(asides.back().filename().string().rfind("store.corrupt-", 0), 0u);
  }
  EXPECT_FALSE(fs::exists(tmp / "store"));
  EXPECT_EQ(tmp.Read(asides[0].filename()), "one");
  EXPECT_EQ(tmp.Read(asides[1].filename()), "two");
  EXPECT_EQ(tmp.Read(asides[2].filename()), "three");
  EXPECT_TRUE(AtomicFile::MoveAside(tmp / "store").empty());
}

// A kill between the temp file's creation and its rename leaves it behind; without cleaning, every
// such kill left one more in the data folder.
TEST(AtomicFile, StaleTempsOfTheFileGoAndNothingElse) {
  test::TempFolder tmp;
  const std::vector<std::string> stale = {"store.tmp-4242-0-0", "store.tmp-1-17-3"};
  const std::vector<std::string> kept = {"store",           "store.corrupt-20260101T000000",
                                         "store.tmp-1-2",   "store.tmp-1-2-3-4",
                                         "store.tmp-a-0-0", "store.tmp--0-0",
                                         "other.tmp-1-0-0", "notes.txt",
                                         "xstore.tmp-1-0-0"};
  for (const auto& names : {stale, kept})
    for (const std::string& name : names) tmp.Write(name, "x");
  AtomicFile::RemoveStaleTemps(tmp / "store");
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(tmp.path()), expected);
}

}  // namespace

namespace {

// A folder that can be made is made and probed, leaving nothing behind; one that cannot (under a
// plain file, or /proc/1 where no process may create a file) says why.
TEST(AtomicFile, CanCreateInProbesTheFolder) {
  test::TempFolder tmp;
  tmp.Write("file", "");
  const struct {
    const char* name;
    fs::path folder;
    bool writable;
  } cases[] = {
      {"existing", tmp.path(), true},
      {"made", tmp / "a" / "b", true},
      {"underAFile", tmp / "file" / "data", false},
      {"proc", "/proc/1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(AtomicFile::CanCreateIn(c.folder, error), c.writable);
    EXPECT_EQ(error.empty(), c.writable) << error;
    if (!c.writable) continue;
    for (const std::string& name : Names(c.folder)) EXPECT_EQ(name.find("probe"), std::string::npos) << name;
  }
}

}  // namespace
