// The built executable playing by itself, as the README's play command runs it on a machine
// without a display; and the same run without drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

// The last line of the run's output: the script's closing `state -`.
nlohmann::json LastState(const std::string& out) {
  const std::size_t end = out.find_last_not_of('\n');
  if (end == std::string::npos) return {};
  const std::size_t start = out.rfind('\n', end);
  return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1), nullptr, false);
}

std::size_t Count(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// A demo run of `frames` frames on a folder of a returning player, its state printed in the last frame.
test::OctileRun DemoRun(const ::test::TempFolder& data, const std::string& mode, int frames, const std::string& scale) {
  data.Write("prefs.json", R"({"timeplay": 1})");
  data.Write("last.script", "wait " + std::to_string(frames - 1) + "\nstate -\n");
  return test::RunOctile({mode, "--demo", scale, "--fixed-dt", "0.0166667", "--frames", std::to_string(frames),
                          "--seed", "7", "--data-dir", data.path().string(), "--log", "--script",
                          (data / "last.script").string()});
}

TEST(DemoRun, PlaysThreeGamesInARowHeadless) {
  const ::test::TempFolder data;
  const test::OctileRun run = DemoRun(data, "--headless", 1200, "20");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GE(Count(run.out, "Wait game over"), 3u) << "three games ended and the demo went on";
  const nlohmann::json state = LastState(run.out);
  ASSERT_TRUE(state.is_object()) << run.out;
  EXPECT_NE(state.value("state", ""), "Waiting") << "never left waiting on a game-over screen";
  EXPECT_GT(state.value("best", 0), 0) << "the games scored";
  EXPECT_EQ(state.value("timeScale", 0.0), 20.0);
}

TEST(DemoRun, WithoutDrawingTheGameRunsExactlyAsHeadless) {
  const ::test::TempFolder headless, logicOnly;
  const test::OctileRun drawn = DemoRun(headless, "--headless", 600, "8");
  const test::OctileRun bare = DemoRun(logicOnly, "--no-render", 600, "8");
  ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
  ASSERT_EQ(bare.exitCode, 0) << bare.err;
  const nlohmann::json a = LastState(drawn.out), b = LastState(bare.out);
  ASSERT_TRUE(a.is_object() && b.is_object());
  EXPECT_GT(a.value("score", 0) + a.value("best", 0), 0) << "something was played";
  // The fields of the drawing itself are the only ones that differ.
  for (const auto& [key, value] : a.items()) {
    if (key == "renderer" || key == "drawnFrames") continue;
    EXPECT_EQ(value, b.value(key, nlohmann::json())) << key;
  }
}

}  // namespace
}  // namespace octile::play
