/*
 * Turns moves on the board into pointer gestures and runs the engine one fixed frame at a time.
 * Input calls only fill queues; stepping the app fires the frame-start hook, which feeds the
 * queues to the engine and logs each input with its frame number. Decisions go the other way: a
 * JSON snapshot is rebuilt into a rules board and pieces, a fitting placement is picked, and its
 * cell is converted back to a pixel. Nothing queued takes effect until the next step, so a gesture
 * is always a mix of queueing and stepping.
 */
#include "game/play/GameBot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "game/app/GameScenes.h"
#include "game/app/GameState.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/app/StateSnapshot.h"
#include "game/pieces/PlaneView.h"
#include "game/play/SnapshotRules.h"

namespace octile::play {

namespace {

engine::Vector2 Point(const nlohmann::json& xy) { return {xy.at(0).get<float>(), xy.at(1).get<float>()}; }

engine::Vector2 WholePixels(engine::Vector2 p) { return {std::round(p.x), std::round(p.y)}; }

}  // namespace

GameBot::GameBot(Options options) : options_(std::move(options)) {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path prefs = options_.dataDir / "prefs.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // app starts. An existing file is left alone, which lets a second bot on the same folder
  // continue the first one's saved game.
  if (!std::filesystem::exists(prefs)) std::ofstream(prefs) << R"({"timeplay": 1})";

  engine::AppConfig config;
  config.video = engine::VideoMode::Headless;
  config.assetDir = OCTILE_ASSET_DIR;
  config.dataDir = options_.dataDir;
  config.seed = options_.seed;
  config.fixedDt = options_.dt;
  config.waitForAssets = true;  // as the executable with --fixed-dt
  // The game's globals as a fresh process has them, not as the last test left them.
  ResetGameState();
  app_ = std::make_unique<engine::App>(config);
  if (!app_->ok()) throw std::runtime_error("no headless app: " + app_->startError());
  if (auto error = RegisterScenes(app_->scenes(), config.assetDir)) throw std::runtime_error(*error);
  app_->SetStateProvider(FillStateSnapshot);
  app_->SetFrameStartHook([this] { ApplyQueued(); });
  app_->scenes().Load(options_.throughLoading ? kFirstScene : "MainScene");
}

// Defined here because the header only forward-declares App, and unique_ptr needs the complete
// type to delete it.
GameBot::~GameBot() = default;

nlohmann::json GameBot::State() const { return app_->StateSnapshot(); }

void GameBot::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    app_->Step(options_.dt);
    ++frames_;
  }
}

std::optional<int> GameBot::StepUntil(const std::function<bool(const nlohmann::json&)>& done, int maxFrames) {
  // With maxFrames 2 this checks, steps, checks, steps, checks: the snapshot after the last frame
  // still counts.
  for (int n = 0; n <= maxFrames; ++n) {
    if (done(State())) return n;
    if (n < maxFrames) Step();
  }
  return std::nullopt;
}

bool GameBot::WaitUntilPlayable(int maxFrames) {
  return StepUntil(
             [](const nlohmann::json& s) {
               const std::string state = s.value("state", "");
               // True here means the wait is over, not that a move is possible; callers must look
               // at the state themselves.
               if (state == "Waiting" || state == "GameOver") return true;
               if (state != "Ingame") return false;
               if (!s.contains("rack") || s.value("carried", false)) return false;
               for (const nlohmann::json& slot : s.at("rack"))
                 if (slot.at("state") == "Show") return true;
               return false;
             },
             maxFrames)
      .has_value();
}

void GameBot::Queue(Feed feed, engine::Vector2 screen) { queued_.push_back({feed, WholePixels(screen)}); }

void GameBot::Press(engine::Vector2 screen) {
  Queue(Feed::Move, screen);
  Queue(Feed::Down, screen);
}

void GameBot::MoveTo(engine::Vector2 screen) { Queue(Feed::Move, screen); }

void GameBot::Release(engine::Vector2 screen) {
  Queue(Feed::Move, screen);
  Queue(Feed::Up, screen);
}

void GameBot::Tap(engine::Vector2 screen) {
  Press(screen);
  Step();
  Release(screen);
  Step();
}

void GameBot::Back() { queued_.push_back({Feed::Back, {}}); }

// Keys have their own queue, so within a frame they are fed before pointer and back input,
// whatever the order of the calls.
void GameBot::Key(const std::string& name) { keysQueued_.push_back(name); }

void GameBot::ApplyQueued() {
  // Releases owed from the previous frame go first, so a key queued again now gets its up before
  // its new down.
  if (backUpDue_) engine::Input::FeedBackUp();
  backUpDue_ = false;
  for (const std::string& key : keysUpDue_) engine::Input::FeedKeyUp(key);
  keysUpDue_.clear();
  for (const std::string& key : keysQueued_) {
    engine::Input::FeedKeyDown(key);
    // The hook runs inside app_->Step, before frames_ is incremented, hence the + 1.
    recorded_.push_back({frames_ + 1, "key " + key});
  }
  // keysUpDue_ was just cleared, so the swap also empties keysQueued_.
  keysUpDue_.swap(keysQueued_);
  for (const Pending& in : queued_) {
    switch (in.feed) {
      case Feed::Down: engine::Input::FeedPress(in.at); break;
      case Feed::Move: engine::Input::FeedPointerMove(in.at); break;
      case Feed::Up: engine::Input::FeedRelease(in.at); break;
      case Feed::Back:
        engine::Input::FeedBackDown();
        backUpDue_ = true;
        recorded_.push_back({frames_ + 1, "back"});
        // Skips the rest of the loop body, not just the switch: kNames has no entry for Back and
        // is indexed by the order of Feed.
        continue;
    }
    static constexpr const char* kNames[] = {"down", "move", "up"};
    char line[64];
    std::snprintf(line, sizeof line, "%s %.0f %.0f", kNames[static_cast<int>(in.feed)], in.at.x, in.at.y);
    recorded_.push_back({frames_ + 1, line});
  }
  queued_.clear();
}

int GameBot::GrowFrames() const {
  // Rounds up to whole frames and adds one. At 1/60 s a duration of 0.11 gives 6.6, so 7 + 1 = 8.
  const float duration = MainObjControl::Instant()->planeViewCrt->duration;
  return static_cast<int>(std::ceil(duration / options_.dt)) + 1;
}

engine::Vector2 GameBot::ScreenOf(const nlohmann::json& state, engine::Vector2 world) {
  const nlohmann::json& cc = state.at("board").at("cellCenter");
  return {cc.at("x0").get<float>() + world.x * cc.at("dx").get<float>(),
          cc.at("y0").get<float>() + world.y * cc.at("dy").get<float>()};
}

engine::Vector2 GameBot::SlotCenter(const nlohmann::json& state, int slot) {
  return Point(state.at("rack").at(slot).at("center"));
}

engine::Vector2 GameBot::PointerFor(const nlohmann::json& state, const Move& move) {
  const Piece piece = SnapshotRules::PieceOf(state.at("rack").at(move.slot));
  engine::Vector2 mean{};
  for (const Cell& cell : piece) mean += engine::Vector2{static_cast<float>(cell.col), static_cast<float>(cell.row)};
  mean = mean / static_cast<float>(piece.size());
  const auto [r0, c0] = piece.anchor();
  const float distanceTouch = state.at("distanceTouch").get<float>();
  // The pointer steers the middle of the piece, so the anchor's offset from the mean is taken out.
  // For a row of three cells anchored at (0, 0), the mean is column 1; to put the anchor at column
  // 3, row 5 with distanceTouch 2, the result is (4, 3). The piece must have cells, as the mean
  // divides by their number.
  const engine::Vector2 world{move.col - (c0 - mean.x), move.row - distanceTouch - (r0 - mean.y)};
  return ScreenOf(state, world);
}

std::optional<GameBot::Move> GameBot::Choose(Strategy strategy) const {
  const nlohmann::json state = State();
  if (!state.contains("rack") || !state.contains("board")) return std::nullopt;
  const Board board = SnapshotRules::BoardOf(state.at("board"));

  // The first candidate found keeps a tie.
  std::optional<Move> best;
  // Below zero, so a fitting move that clears nothing still becomes the best when no other does
  // better.
  int bestLines = -1;
  for (const nlohmann::json& slot : state.at("rack")) {
    if (slot.at("state") != "Show") continue;
    const Piece piece = SnapshotRules::PieceOf(slot);
    for (int r = 0; r < board.rows(); ++r)
      for (int c = 0; c < board.cols(); ++c) {
        if (piece.empty() || !board.Fits(piece, r, c)) continue;
        const Move move{slot.at("index").get<int>(), r, c};
        if (strategy == Strategy::FirstFit) return move;
        const int lines = board.LinesCompletedBy(piece, r, c).count();
        if (lines > bestLines) {
          best = move;
          bestLines = lines;
        }
      }
  }
  return best;
}

void GameBot::Glide(engine::Vector2 from, engine::Vector2 to) {
  for (int i = 1; i <= kTravelFrames; ++i) {
    // Starts at 1 because the pointer is already at `from`; the last step lands on `to`. From 0 to
    // 60 the stops are 10, 20 and so on up to 60.
    MoveTo(from + (to - from) * (static_cast<float>(i) / kTravelFrames));
    Step();
  }
}

void GameBot::Drag(int slot, engine::Vector2 screen) {
  const engine::Vector2 from = SlotCenter(State(), slot);
  Press(from);
  Step();
  Glide(from, screen);
  // Travel time counts towards the growth: with 8 frames to grow and 6 spent moving, 2 more are
  // held.
  if (GrowFrames() > kTravelFrames) Step(GrowFrames() - kTravelFrames);
  Release(screen);
  Step();
}

GameBot::Played GameBot::Play(const Move& move) {
  const nlohmann::json before = State();
  Board expected = SnapshotRules::BoardOf(before.at("board"));
  Played played;
  played.move = move;
  // Place changes `expected` itself, so it must run on the board read before the drag for the
  // comparison below to mean anything.
  const Board::Placement placement =
      expected.Place(SnapshotRules::PieceOf(before.at("rack").at(move.slot)), move.row, move.col);
  played.outcome = {placement.cells, placement.cleared.count()};
  Drag(move.slot, PointerFor(before, move));
  played.after = State();
  played.boardAsExpected = SnapshotRules::BoardOf(played.after.at("board")) == expected;
  return played;
}

std::vector<GameBot::Played> GameBot::PlayGame(Strategy strategy, int maxMoves) {
  std::vector<Played> moves;
  // The limit is tested first, so no frames are spent waiting after the last allowed move.
  while (static_cast<int>(moves.size()) < maxMoves && WaitUntilPlayable() && State().value("state", "") == "Ingame") {
    const std::optional<Move> move = Choose(strategy);
    if (!move) break;
    moves.push_back(Play(*move));
  }
  return moves;
}

// Stamped at once, while queued input is logged only when the next frame starts, so this line
// precedes that frame's input.
void GameBot::Record(std::string line) { recorded_.push_back({frames_ + 1, std::move(line)}); }

std::string GameBot::Script() const {
  std::string text;
  std::uint64_t waited = 0;
  for (const Recorded& r : recorded_) {
    // A comment leaves `waited` alone, so any pending wait is written after it, just ahead of the
    // next input.
    if (r.line.starts_with('#')) {
      text += r.line + "\n";
      continue;
    }
    // Lines in frames 1, 4 and 5 give no wait, "wait 3", then "wait 1". The unsigned subtraction
    // relies on frames starting at 1. Frames stepped after the last line are not written.
    if (r.frame - 1 > waited) {
      text += "wait " + std::to_string(r.frame - 1 - waited) + "\n";
      waited = r.frame - 1;
    }
    text += r.line + "\n";
  }
  return text;
}

}  // namespace octile::play
