// The board in the scene: its cell table of blocks, the completion preview, clearing with its
// animations, the grey-out, and saving and restoring the game (the text is SavedGame's). Every
// rule question goes to the board's value model (game/rules/Board). Cell (row r, column c) is
// centred at world (c, r), row 0 at the bottom.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/Vec2.h"
#include "game/rules/Board.h"
#include "game/rules/Piece.h"
#include "game/rules/Types.h"
#include "game/settings/GameDefine.h"

namespace octile {

class ColorControl;
class CubeUnit;
class PattemCreater;
struct SavedGame;

class Grid : public engine::ComponentT<Grid> {
 public:
  struct fillData {
    int cubeRow = 0;
    int cubeCol = 0;
  };

  // Scene data.
  int numberCol = GameDefine::boardSide;
  int numberRow = GameDefine::boardSide;
  float waitDelete = 0.15f;   // cleared blocks stay this long after the placed ones have dropped
  float durationGray = 0.1f;  // one cell's grey switch
  float waitUnit = 0.02f;     // between two cells of the grey-out

  // Occupants, indexed [row][column]; null for an empty cell.
  std::vector<std::vector<CubeUnit*>> grid;
  // Board cells recoloured by the completion preview.
  std::vector<fillData> listFill;

  // An empty table of numberRow x numberCol; the factory and the sprites from the registry.
  void Preload();

  // The table as the rules see it: which cells are taken.
  Board board() const;
  // A piece's cells by their (indexRow, indexCol), the first the anchor.
  static Piece PieceOf(const std::vector<CubeUnit*>& listUnit);

  // True when the piece cannot lie with its first cell on (row, col).
  bool InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const;
  // True when the piece fits nowhere.
  bool InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const;
  bool ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const;
  // The first fit, bottom row first and left to right, as (x = column, y = row); (0, 0) if none.
  engine::Vector2 PosValidPattem(const std::vector<CubeUnit*>& listUnit) const;
  // The same first fit as (R, C).
  Vec2 GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const;

  // Every cell of row r (column c) but (r, c) itself is occupied.
  bool IsRowFillWith(int r, int c) const;
  bool IsColFillWith(int r, int c) const;

  // Empties the board; the blocks go back to the factory's pool.
  void SetAllBlock();

  // 1 left of the board, 2 right of it, 3 below it, else 0.
  int insideBorder(const CubeUnit& cubeUnit) const;

  // Preview: the lines the held piece would complete with its first cell on (mainRow, mainCol)
  // take its colour.
  void CheckGridFillTest(const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol);
  void ChangeSpriteFillCol(int col, int cubeColor);
  void ChangeSpriteFillRow(int row, int cubeColor);
  // Repaints the previewed cells in their own colours and forgets them.
  void TurnOffAllFillLine();
  // Forgets the previewed cells without repainting.
  void ClearListFill();

  // What one placement cleared, for the scene to route to the bursts, the popups and the HUD.
  struct Cleared {
    std::vector<engine::Vector3> positions;  // of the blocks that went, columns first
    std::vector<engine::Vector2> centers;    // placed cells on the cleared lines, as (column, row)
    int lines = 0;
    int color = 0;  // of the placed piece
    int placedCells = 0;
  };
  // After a placement (the new cells already on the board): empties every completed column,
  // then every completed row; the blocks go back to the pool once the placed ones have landed.
  // What it cleared is kept until the next placement (its lists keep their room).
  const Cleared& CheckGrid(const std::vector<CubeUnit*>& newCubeUnit, float timeWait);

  // 70 % of the blocks fly off, in random order.
  void DeleteSomeBlock();
  void GrayScaleMap(bool isGrayIn);
  // Greys (true) or un-greys every block, one every waitUnit seconds in random order; start
  // it on this component.
  engine::Routine StartGrayScale(bool isGrayIn);

  // Sent to the background in Ingame or Pause: board, score and rack go to the continue data.
  void OnApplicationPause(bool paused) override;
  // Restores the saved game into an empty board and rack; false when nothing was restored
  // (no saved game, or one that can't be read, which is logged: the caller starts a new game).
  // Both keys are cleared first.
  bool LoadDataSave();

 private:
  // One cleared line's blocks, held until they go back to the pool: a line is at most a board
  // side long, so holding it takes no heap.
  struct LineBlocks {
    std::array<CubeUnit*, GameDefine::boardSide> cells{};
    std::size_t count = 0;
  };

  // Empty the line, the blocks' positions going to the placement's clear.
  void deleteCol(int c, float timeWait);
  void deleteRow(int r, float timeWait);
  // Moves an occupied cell's block to `removed` and its position to `positions`.
  void TakeBlock(int r, int c, LineBlocks& removed, std::vector<engine::Vector3>& positions);
  engine::Routine DeleteList(LineBlocks line, float timeWait);
  engine::Routine DeleteListEffect(std::vector<CubeUnit*> list);
  engine::Routine GrayBlock(CubeUnit* cell, bool isGrayIn);

  // The board, the score and the rack as they stand.
  SavedGame ToSavedGame() const;

  PattemCreater* pattemCreater = nullptr;
  ColorControl* colorCtr = nullptr;
  Cleared cleared;  // the last placement's
};

}  // namespace octile
