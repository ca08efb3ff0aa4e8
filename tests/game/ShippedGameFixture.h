// The shipped game scene run headless by the bot, for the screens: tap buttons by their
// snapshot names, press the back key, read panels, sounds and the debug log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "game/play/GameBot.h"
#include "support/TempFolder.h"

namespace octile {

class ShippedGameFixture : public ::testing::Test {
 protected:
  // Frames from a tap's release to its button's action (0.05 s at 1/60 s frames).
  static constexpr int kClickFrames = 3;
  // Frames of a panel fade (0.3 s) and its closing step.
  static constexpr int kFadeFrames = 20;

  ShippedGameFixture();
  ~ShippedGameFixture() override;

  // A fresh game, its wave over and its pieces dealt; `prefs` (JSON) is the store to start from.
  play::GameBot& Start(const std::string& prefs = R"({"timeplay": 1})");
  play::GameBot& bot() { return *bot_; }
  nlohmann::json State() const { return bot_->State(); }
  std::string GameState() const { return State().value("state", ""); }

  // Taps the button by its snapshot name and runs the frames until its action has run.
  void TapButton(const std::string& name);
  bool PanelShown(const std::string& panel) const;
  // How many times the sound was started since the fixture began (the last 16 sounds only).
  int SoundsSince(std::uint64_t frame, const std::string& kind) const;
  // A board whose rack pieces fit nowhere but the single cell, which ends the game when
  // played at (0, 0): the save to start from.
  static std::string LastMovePrefs();
  // Starts from LastMovePrefs, plays the last move and waits for the game-over screen to be
  // ready for try-again.
  void FinishedGame();

  ::test::TempFolder dir;
  std::vector<std::string> logLines;

 private:
  std::unique_ptr<play::GameBot> bot_;
};

}  // namespace octile
