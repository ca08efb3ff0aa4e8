// The fit search the rack runs for every piece after every move: a five-cell piece on a
// half-full board where it fits nowhere, so the whole board is scanned.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"

namespace {

using octile::CubeUnit;

// 32 scattered blocks, no full line, no room for a plus sign; top row first as on screen.
constexpr std::array<const char*, 8> kBoard = {
    "#####..#", "##.###..", ".....##.", "..#..###", "#.##..##", "#.....#.", "##..#..#", "#.#.##..",
};

void BM_InvalidPlacePattemFitsNowhere(benchmark::State& state) {
  octile::Grid grid;
  CubeUnit block;
  grid.grid.assign(8, std::vector<CubeUnit*>(8, nullptr));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (kBoard[7 - r][c] == '#') grid.grid[r][c] = &block;

  // A plus sign, anchored on its lowest cell as the factory builds it.
  std::array<CubeUnit, 5> cells;
  const int offsets[5][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}};
  std::vector<CubeUnit*> piece;
  for (int k = 0; k < 5; ++k) {
    cells[k].indexRow = offsets[k][0];
    cells[k].indexCol = offsets[k][1];
    piece.push_back(&cells[k]);
  }
  if (!grid.InvalidPlacePattem(piece)) state.SkipWithError("the piece fits somewhere");
  for (auto _ : state) {
    bool nowhere = grid.InvalidPlacePattem(piece);
    benchmark::DoNotOptimize(nowhere);
  }
}
BENCHMARK(BM_InvalidPlacePattemFitsNowhere);

}  // namespace

BENCHMARK_MAIN();
