// The block-sheet authoring tool: per-pixel colours, sheet layout, argument checks and
// whole runs that write BlockAlias.png to disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/AliasBlock.h"

namespace tools {
namespace {

// Checks block sheets at three levels: single pixel values, sheets built in memory, and whole runs
// that go through the disk. The pixel tests fix the colour rule that the sheet tests then look for
// at tile offsets. Argument parsing is tested apart from the runs, which fill in their options
// directly. Colours are compared channel by channel, within 1e-5 for computed values and within
// one 255th for those read back from a PNG.
void ExpectColour(const Rgba& got, const Rgba& want, float tolerance = 1e-5f) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
  EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST(AliasBlock, PixelRampOfPureRedWithSixSteps) {
  const Rgba red = {1, 0, 0, 1};
  // Green and blue of pure red half way to its grey of 0.2126: 0.5 * 0.2126 = 0.1063. Red falls to
  // 1 - 0.5 * 0.7874 = 0.6063.
  const float half = 0.5f * 0.2126f;
  const struct {
    int tile;
    Rgba want;
  } cases[] = {
      {0, {1.12f, 0.12f, 0.12f, 1}},                   // brightened, not yet clamped
      {1, {1, 0, 0, 1}},                               // the picture itself
      {3, {1 - 0.5f * (1 - 0.2126f), half, half, 1}},  // half way to grey
      {6, {0.2126f, 0.2126f, 0.2126f, 1}},             // fully grey
  };
  // The grey share is tile / steps, so tile 3 of 6 is half grey and tile 6 fully grey. Tile 1 is
  // the exception: it must be the plain picture, not 1/6 grey.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    ExpectColour(AliasBlockPixel(red, c.tile, 6), c.want);
  }
}

TEST(AliasBlock, PixelKeepsAlphaAndUsesAllThreeChannelsForGrey) {
  const Rgba c = {0.2f, 0.6f, 1.0f, 0.25f};
  // Comes to 0.0425 + 0.4291 + 0.0722 = 0.5438. Three different channels make a swapped or dropped
  // weight show up, which pure red could not do.
  const float luminance = 0.2126f * 0.2f + 0.7152f * 0.6f + 0.0722f * 1.0f;
  ExpectColour(AliasBlockPixel(c, 0, 4), {0.32f, 0.72f, 1.12f, 0.25f});
  ExpectColour(AliasBlockPixel(c, 4, 4), {luminance, luminance, luminance, 0.25f});
}

// The stride is the given width, 20, while the sheet is sized by kAliasTileSize. The one green
// pixel shows that each tile copies the source at its own offset: x = 3 lands at 23 in tile 1 and
// at 123 in tile 6.
TEST(AliasBlock, SheetHasPreloadPlusOneTilesAtTheWidthStride) {
  Image source(20, 10, {1, 0, 0, 1});
  source.At(3, 4) = {0, 1, 0, 1};
  const Image sheet = BuildAliasBlock(source, 6, 20, 10);
  ASSERT_EQ(sheet.Width(), 7 * kAliasTileSize);
  ASSERT_EQ(sheet.Height(), kAliasTileSize);
  ExpectColour(sheet.At(0, 0), {1.12f, 0.12f, 0.12f, 1});
  ExpectColour(sheet.At(20 + 3, 4), {0, 1, 0, 1});
  ExpectColour(sheet.At(6 * 20 + 3, 4), {0.7152f, 0.7152f, 0.7152f, 1});
  // What the tiles do not cover stays transparent: below the copied height and past the
  // last tile.
  ExpectColour(sheet.At(5, 10), {});
  // Tile 6 covers columns 120 to 139, so 140 is the first column past it.
  ExpectColour(sheet.At(7 * 20, 0), {});
}

// Tile 1 would run from 200 to 399, but the sheet is 232 wide, so 32 columns of it remain. With a
// preload of 1 it is also the last tile, and it must still be plain blue, not grey.
TEST(AliasBlock, SheetDropsWhatAWideStridePushesPastItsEdge) {
  const Image source(200, 116, {0, 0, 1, 1});
  const Image sheet = BuildAliasBlock(source, 1, 200, 116);
  ASSERT_EQ(sheet.Width(), 2 * kAliasTileSize);
  ExpectColour(sheet.At(199, 0), {0.12f, 0.12f, 1.12f, 1});  // tile 0, cut at the edge
  ExpectColour(sheet.At(200, 0), {0, 0, 1, 1});              // tile 1 starts at 200
  ExpectColour(sheet.At(2 * kAliasTileSize - 1, 115), {0, 0, 1, 1});
}

TEST(AliasBlock, ParsesAllFlagsInAnyOrder) {
  std::string error;
  const auto options = ParseAliasBlockArgs(
      {"--data-dir", "out", "--height", "100", "--input", "b.png", "--width", "90", "--preload", "6"}, error);
  // Stops the test here on failure, because the lines below dereference the options.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->input, "b.png");
  EXPECT_EQ(options->dataDir, "out");
  EXPECT_EQ(options->preload, 6);
  EXPECT_EQ(options->width, 90);
  EXPECT_EQ(options->height, 100);
}

TEST(AliasBlock, RejectsBadArgumentsWithAReason) {
  const std::vector<std::string> good = {"--input", "b.png",    "--preload", "6",          "--width",
                                         "116",     "--height", "116",       "--data-dir", "out"};
  // Gives a copy of the good arguments with one entry replaced. Even indices hold flags and odd
  // ones their values, so with(3, "0") changes the preload.
  auto with = [&](size_t index, const std::string& value) {
    std::vector<std::string> args = good;
    args[index] = value;
    return args;
  };
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{}, "missing --input"},
      {{good.begin(), good.end() - 2}, "missing --data-dir"},
      {{good.begin(), good.end() - 1}, "missing value after --data-dir"},
      {with(0, "--source"), "unknown argument --source"},
      {with(3, "six"), "--preload needs a whole number"},
      {with(3, "6x"), "--preload needs a whole number"},
      {with(3, "0"), "--preload must be between 1 and 64"},
      {with(3, "65"), "--preload must be between 1 and 64"},
      {with(5, "-116"), "--width and --height must be at least 1"},
      {with(7, "0"), "--width and --height must be at least 1"},
      {with(1, ""), "must not be empty"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAliasBlockArgs(c.args, error));
    // Looks for a part of the message, so the wording around it may change.
    EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
  }
}

// Gives each test its own folder, made before the body and removed after it, even when an ASSERT
// ends the body early.
class AliasBlockRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random number and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() / ("octile_alias_" + std::to_string(random()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A 116 px picture, pure red but for one half-transparent blue pixel at (5, 7).
  std::string WriteSource(int size = kAliasTileSize) {
    Image picture(size, size, {1, 0, 0, 1});
    picture.At(5, 7) = {0, 0, 1, 0.5f};
    const std::string path = (dir_ / "block.png").string();
    std::string error;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(picture.SavePng(path, error)) << error;
    return path;
  }

  AliasBlockOptions Options(const std::string& input) {
    // Filled by position, so the values must follow the order of the struct's fields. The data
    // folder does not exist yet; the run has to make it.
    return {input, 6, kAliasTileSize, kAliasTileSize, (dir_ / "data").string()};
  }

  std::filesystem::path dir_;
};

TEST_F(AliasBlockRun, WritesTheSheetAndItReadsBackClamped) {
  std::string error;
  ASSERT_EQ(RunCreateAliasBlock(Options(WriteSource()), error), kExitOk) << error;
  Image sheet;
  ASSERT_TRUE(sheet.Load((dir_ / "data" / "BlockAlias.png").string(), error)) << error;
  ASSERT_EQ(sheet.Width(), 7 * kAliasTileSize);
  ASSERT_EQ(sheet.Height(), kAliasTileSize);
  // One stored level of slack for rounding: 0.12 * 255 = 30.6 is kept as 31, and an alpha of 0.5
  // falls between 127 and 128.
  const float step = 1.0f / 255;
  ExpectColour(sheet.At(0, 0), {1, 31 / 255.0f, 31 / 255.0f, 1}, step);  // 1.12 stored as 1
  ExpectColour(sheet.At(kAliasTileSize, 0), {1, 0, 0, 1}, step);
  ExpectColour(sheet.At(6 * kAliasTileSize, 0), {0.2126f, 0.2126f, 0.2126f, 1}, step);
  // The grey is blue's full weight, 0.0722, not halved by the alpha of 0.5.
  ExpectColour(sheet.At(6 * kAliasTileSize + 5, 7), {0.0722f, 0.0722f, 0.0722f, 0.5f}, step);
}

TEST_F(AliasBlockRun, ReplacesAnExistingSheet) {
  std::filesystem::create_directories(dir_ / "data");
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the run starts. It is no PNG, so loading succeeds only if it was replaced.
  std::ofstream(dir_ / "data" / "BlockAlias.png") << "an old sheet";
  std::string error;
  ASSERT_EQ(RunCreateAliasBlock(Options(WriteSource()), error), kExitOk) << error;
  Image sheet;
  ASSERT_TRUE(sheet.Load((dir_ / "data" / "BlockAlias.png").string(), error)) << error;
  EXPECT_EQ(sheet.Width(), 7 * kAliasTileSize);
}

TEST_F(AliasBlockRun, FailsCleanlyOnInputsItCannotUse) {
  std::ofstream(dir_ / "notes.txt") << "not a picture";
  const std::string small = WriteSource(50);
  const struct {
    AliasBlockOptions options;
    std::string says;
  } cases[] = {
      {Options((dir_ / "missing.png").string()), "missing.png"},
      {Options((dir_ / "notes.txt").string()), "notes.txt"},
      {Options(small), "smaller than --width 116 --height 116"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(RunCreateAliasBlock(c.options, error), kExitFailure);
    EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
  }
  // The cases share one data folder, so a single check after the loop shows that none of them left
  // a sheet.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "BlockAlias.png"));
}

TEST_F(AliasBlockRun, FailsCleanlyWhenTheDataFolderCannotBeMade) {
  std::ofstream(dir_ / "taken") << "a file where the folder should be";
  AliasBlockOptions options = Options(WriteSource());
  // A folder cannot be made where a file has the same name. The picture itself is usable, so the
  // folder is what fails.
  options.dataDir = (dir_ / "taken").string();
  std::string error;
  EXPECT_EQ(RunCreateAliasBlock(options, error), kExitFailure);
  EXPECT_NE(error.find("taken"), std::string::npos) << "got: " << error;
}

}  // namespace
}  // namespace tools
