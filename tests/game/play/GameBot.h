// A player for end-to-end tests: runs the shipped scenes headless on the manual clock, reads
// the game only through its state snapshot and plays only through pointer input fed at the
// start of frames, as a finger would. Every input is also kept as a script for `octile --script`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/core/Math.h"

namespace engine {
class App;
}

namespace octile::play {

class GameBot {
 public:
  // How a move is picked among every (slot, cell) where a rack piece fits.
  enum class Strategy {
    FirstFit,  // the first slot that fits anywhere, at its first fit (bottom row first, left to right)
    Greedy,    // the most lines cleared; ties to the first found
  };

  struct Options {
    std::filesystem::path dataDir;  // prefs.json {"timeplay": 1} is written there if missing
    std::uint64_t seed = 7;
    float dt = 1.0f / 60;
    bool throughLoading = false;  // start at "Loading" as the executable does, else "MainScene"
  };

  struct Move {
    int slot = 0;
    int row = 0;  // where the piece's first cell goes
    int col = 0;
  };

  // What placing the piece does, worked out on the rules' board.
  struct Outcome {
    int cells = 0;  // cells of the piece
    int lines = 0;  // rows and columns completed and cleared
  };

  // One move as played and seen. (The check takes json's diagnostic move for one that throws.)
  struct Played {  // NOLINT(bugprone-exception-escape)
    Move move;
    Outcome outcome;               // worked out on the bot's board before the drop
    bool boardAsExpected = false;  // the snapshot after the drop is the bot's board after it
    nlohmann::json after;          // the snapshot right after the release frame
  };

  // Frames a pick-up spends travelling before it holds still over its target.
  static constexpr int kTravelFrames = 6;

  explicit GameBot(Options options);
  ~GameBot();
  GameBot(const GameBot&) = delete;
  GameBot& operator=(const GameBot&) = delete;

  engine::App& app() { return *app_; }
  float dt() const { return options_.dt; }
  nlohmann::json State() const;

  // Runs frames; the input queued for "the next frame" goes in at the start of the first.
  void Step(int frames = 1);
  // Steps until `done` holds for the snapshot (checked before each frame, `done` may hold at
  // once); the frames stepped, or nothing when maxFrames passed first.
  std::optional<int> StepUntil(const std::function<bool(const nlohmann::json&)>& done, int maxFrames);
  // Until some slot can be picked up in state Ingame, or the state is no longer Ingame.
  bool WaitUntilPlayable(int maxFrames = 600);

  // Input at the start of the next frame, in screen pixels (rounded to whole ones so that the
  // recorded script replays it exactly).
  void Press(engine::Vector2 screen);
  void MoveTo(engine::Vector2 screen);
  void Release(engine::Vector2 screen);
  // A held pointer travels from `from` to `to` over kTravelFrames frames, a step a frame.
  void Glide(engine::Vector2 from, engine::Vector2 to);
  // Press in one frame, release in the next, over the same point.
  void Tap(engine::Vector2 screen);
  // The back key goes down at the start of the next frame and up in the one after.
  void Back();
  // So does the key of this SDL name (`key NAME` in a script).
  void Key(const std::string& name);

  std::optional<Move> Choose(Strategy strategy) const;
  // Picks up the slot's piece, drags it over to the pointer position for the move, holds it
  // there until the carried copy has grown, lets go and runs the release frame.
  Played Play(const Move& move);
  // The same gesture towards any screen point.
  void Drag(int slot, engine::Vector2 screen);
  // Chooses and plays until the state leaves Ingame or maxMoves were played.
  std::vector<Played> PlayGame(Strategy strategy, int maxMoves = 1000);

  // Screen pixel of world point (x = column, y = row), through the snapshot's cellCenter.
  static engine::Vector2 ScreenOf(const nlohmann::json& state, engine::Vector2 world);
  // Where the pointer goes so that the slot's first cell stands over board cell (row, col).
  static engine::Vector2 PointerFor(const nlohmann::json& state, const Move& move);
  static engine::Vector2 SlotCenter(const nlohmann::json& state, int slot);

  // A script line of its own (e.g. "state -") for the next frame, or a comment ("# ...")
  // placed before the next input.
  void Record(std::string line);
  // The input so far as script lines, `wait`s in between; frame 1 is the first Step.
  std::string Script() const;

 private:
  enum class Feed { Down, Move, Up, Back };
  struct Pending {
    Feed feed;
    engine::Vector2 at;
  };
  struct Recorded {
    std::uint64_t frame;  // the frame the line applies in, counted from 1
    std::string line;
  };

  void Queue(Feed feed, engine::Vector2 screen);
  void ApplyQueued();
  int GrowFrames() const;

  Options options_;
  std::unique_ptr<engine::App> app_;
  std::vector<Pending> queued_;
  std::vector<Recorded> recorded_;
  std::uint64_t frames_ = 0;
  bool backUpDue_ = false;
  std::vector<std::string> keysQueued_;
  std::vector<std::string> keysUpDue_;
};

}  // namespace octile::play
