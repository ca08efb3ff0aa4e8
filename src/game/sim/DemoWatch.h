// Watches a game scene that the demo autoplay plays, frame by frame: each finished game's
// score, moves and length, and the faults a long run looks for (a full line left on the board
// after a move, a game that stops moving).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace octile {

class AutoPlay;

class DemoWatch {
 public:
  struct Game {
    int score = 0;
    std::uint64_t moves = 0;
    double seconds = 0;  // game time from its start to its game over
    std::uint64_t deals = 0;
    std::uint64_t boundHits = 0;  // deals that reached the rack's redraw bound
  };
  // No placement for this long in a game that is not over: the demo is stuck.
  static constexpr double kStallSeconds = 120;
  static constexpr std::size_t kMaxFaultsKept = 20;

  explicit DemoWatch(const AutoPlay& demo);

  // After every frame of the game scene.
  void AfterFrame();

  // Each finished game, in order, unless KeepGames(false): a long run then only counts them.
  const std::vector<Game>& games() const { return games_; }
  void KeepGames(bool keep) { keepGames_ = keep; }
  std::uint64_t gamesFinished() const { return gamesFinished_; }
  std::uint64_t moves() const;
  // Demo drops the board refused (none in a sound game: the demo aims at a cell that fits).
  std::uint64_t refused() const;
  // Placements in the game under way (0 between games).
  std::uint64_t currentGameMoves() const { return inGame_ ? placedSeen_ - movesAtStart_ : 0; }
  // What went wrong, the first kMaxFaultsKept of them, each with its game time; and how many.
  const std::vector<std::string>& faults() const { return faults_; }
  std::uint64_t faultCount() const { return faultCount_; }

 private:
  void CheckBoard();
  void Fault(const std::string& what);

  const AutoPlay& demo_;
  std::vector<Game> games_;
  bool keepGames_ = true;
  std::uint64_t gamesFinished_ = 0;
  bool inGame_ = true;
  double gameStart_ = 0;
  double lastMove_ = 0;
  std::uint64_t movesAtStart_ = 0;
  std::uint64_t dealsAtStart_ = 0;
  std::uint64_t boundHitsAtStart_ = 0;
  std::uint64_t placedSeen_ = 0;
  bool stalled_ = false;
  std::vector<std::string> faults_;
  std::uint64_t faultCount_ = 0;
};

}  // namespace octile
