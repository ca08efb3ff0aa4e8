/*
 * Runs the shipped game in a bot over a temporary data folder, with the debug log captured for the
 * whole life of the fixture. Start writes the preferences, launches the game and waits until it
 * can be played; the other helpers need that running bot. They act through taps and judge by the
 * state snapshot.
 */
#include "game/ShippedGameFixture.h"

#include <fstream>

#include "engine/base/Log.h"

namespace octile {

ShippedGameFixture::ShippedGameFixture() {
  engine::Log::SetListener([this](std::string_view line) { logLines.emplace_back(line); });
}

// The bot goes first, so what it logs while closing is still captured; then the listener, which
// holds `this`, is removed.
ShippedGameFixture::~ShippedGameFixture() {
  bot_.reset();
  engine::Log::SetListener({});
}

play::GameBot& ShippedGameFixture::Start(const std::string& prefs) {
  // The previous game must be gone before its preference file is replaced, or two games would
  // share the folder.
  bot_.reset();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // bot opens it.
  std::ofstream(dir.path() / "prefs.json") << prefs;
  bot_ = std::make_unique<play::GameBot>(play::GameBot::Options{dir.path(), 7});
  EXPECT_TRUE(bot_->WaitUntilPlayable());
  bot_->Step(60);  // the opening wave is over
  return *bot_;
}

void ShippedGameFixture::TapButton(const std::string& name) {
  const nlohmann::json button = State().at("buttons").at(name);
  // A hidden button is reported but still tapped; a name missing from the snapshot throws instead.
  EXPECT_TRUE(button.at("shown").get<bool>()) << name << " is not shown";
  bot_->Tap({button.at("center").at(0).get<float>(), button.at("center").at(1).get<float>()});
  bot_->Step(kClickFrames);
}

bool ShippedGameFixture::PanelShown(const std::string& panel) const {
  return State().at("panels").at(panel).at("shown").get<bool>();
}

int ShippedGameFixture::SoundsSince(std::uint64_t frame, const std::string& kind) const {
  int n = 0;
  const nlohmann::json state = State();
  // Each entry starts with the sound's name and its frame; a sound started in `frame` itself
  // counts.
  for (const nlohmann::json& sound : state.at("recentSounds"))
    if (sound.at(0) == kind && sound.at(1).get<std::uint64_t>() >= frame) ++n;
  return n;
}

std::string ShippedGameFixture::LastMovePrefs() {
  // Every other cell taken, so no two free cells touch and no line is full; 2 x 2 and 3 x 3
  // squares fit nowhere.
  std::string board;
  // Row 0 comes out as 0-2-0-4-0-6-0-2-, with 0 for a free cell.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) board += ((r + c) % 2 == 0 ? "0" : std::to_string(1 + (r + c) % 6)) + "-";
  // After the board come the score, 120 against a best of 80, and the three slots as type and
  // turns.
  return R"({"timeplay": 1, "best": 80, "continue": 1, "continuedata": ")" + board + R"(+120+O0-0+O1-0+O2-0"})";
}

}  // namespace octile

namespace octile {

// A failed ASSERT here returns from this helper only; the calling test carries on.
void ShippedGameFixture::FinishedGame() {
  Start(LastMovePrefs());
  bot_->Play({0, 0, 0});
  ASSERT_EQ(GameState(), "Waiting");
  ASSERT_TRUE(bot_->StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "GameOver"; }, 600));
}

}  // namespace octile
