// Whole-file reads that refuse what is not a small regular file, without blocking.
#include "engine/base/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace RegularFile = engine::RegularFile;
using RegularFile::ReadStatus;

TEST(RegularFile, ReadsUpToItsBound) {
  test::TempFolder tmp;
  tmp.Write("five", "12345");
  tmp.Write("empty", "");
  const auto five = RegularFile::Read(tmp / "five", 5);
  EXPECT_EQ(five.status, ReadStatus::Ok);
  EXPECT_EQ(five.bytes, "12345");
  EXPECT_EQ(RegularFile::Read(tmp / "empty", 5).status, ReadStatus::Ok);
  const auto over = RegularFile::Read(tmp / "five", 4);
  EXPECT_EQ(over.status, ReadStatus::TooLarge);
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(RegularFile::Read(tmp / "none", 5).status, ReadStatus::Missing);
  EXPECT_EQ(RegularFile::Read(tmp / "five/below", 5).status, ReadStatus::Missing);
}

TEST(RegularFile, SpecialFilesAreRefusedWithoutBlocking) {
  test::TempFolder tmp;
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);  // no writer: a blocking open would hang
  fs::create_directory(tmp / "folder");
  fs::create_symlink("/dev/zero", tmp / "zero");  // endless: a read to the end never ends
  for (const char* name : {"fifo", "folder", "zero"}) {
    SCOPED_TRACE(name);
    const auto result = RegularFile::Read(tmp / name, 1 << 20);
    EXPECT_EQ(result.status, ReadStatus::NotRegular);
    EXPECT_FALSE(result.error.empty());
  }
}

// An asset that can't be used is one line naming the file and the fault.
TEST(RegularFile, ReadAssetNamesTheFileAndTheFault) {
  test::TempFolder tmp;
  tmp.Write("five", "12345");
  tmp.Write("empty", "");
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);
  fs::create_directory(tmp / "folder");
  struct Case {
    const char* name;
    const char* fault;
  };
  for (const Case& c : {Case{"none", "missing"}, Case{"empty", "empty"}, Case{"fifo", "not a regular file"},
                        Case{"folder", "not a regular file"}, Case{"five", "larger than 4 bytes"}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(RegularFile::ReadAsset(tmp / c.name, 4, error));
    EXPECT_EQ(error, (tmp / c.name).string() + ": " + c.fault);
  }
  std::string error;
  EXPECT_EQ(RegularFile::ReadAsset(tmp / "five", 5, error), "12345");
  EXPECT_EQ(error, "");
}

}  // namespace
