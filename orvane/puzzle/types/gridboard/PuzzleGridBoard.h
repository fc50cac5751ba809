// The grid board path puzzle: pieces on a board of cells each draw a trail, cell by cell, until
// the trails cover the board as designed. The player taps a piece to pick it, then a cell next to
// the end of its trail (or the cell the trail came from, to step back). The rules live in a
// GridPathBoard; this component builds it from the cells and pieces below and answers their taps.
// Cells and pieces share one parent (the board), so a piece stands on a cell by taking its
// anchored position; the cells come before the pieces, so the pieces are drawn over them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/gridboard/GridPathBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class GridBoardObject;
class GridBoardPiece;
class GridBoardUnit;
class IPuzzleableCore;

class PuzzleGridBoard : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: the sound of each accepted move.
  Audio::SfxData m_movePieceSfx;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_movePieceSfx", &PuzzleGridBoard::m_movePieceSfx);
  }

  // ---- IPuzzleableVariant ----
  // Finds every board object below (inactive ones included, in hierarchy order), gives each this
  // puzzle and a simultaneous chainer over the tweens on it and below it, builds the rules from
  // the cells and the pieces' start cells, and sets the objects up, the cells first, so that each
  // piece stands on its start cell. A board the rules refuse (see AuthoredBoard) is logged and
  // stays inert: taps change nothing and it is solved only by a skip.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Ticks every object's chainer.
  void UpdateVariant(float dt) override;

  // A tap on a piece; the answer is whether it is now picked. Never while the puzzleable cannot
  // be played (a picked piece tapped then is dropped). A second tap on the picked piece unpicks
  // it; tapping another piece unpicks the first.
  bool ProcessTapPiece(GridBoardPiece& piece);
  // A tap on a cell: the picked piece moves there when the rules allow it, is unpicked, the
  // pieces are redrawn lowest on top, and the move sound plays. Ignored while the puzzleable
  // cannot be played, with no piece picked, or when the rules refuse (the piece stays picked).
  void ProcessTapUnit(GridBoardUnit& unit);

  // The rules' answer to the piece stepping onto the cell; accepted steps are played on the
  // rules. Refused for objects the board does not know.
  GridPathBoard::Step StepPiece(const GridBoardPiece& piece, const GridBoardUnit& unit);
  // The cell's unit, or null.
  GridBoardUnit* UnitAt(int32_t cell) const;

  // The board as the objects below author it, the pieces on their start cells: the cells (in
  // hierarchy order) with their addresses and the pieces meant for them, and the pieces (in
  // hierarchy order). None, with `error` set, when a piece's start cell is not one of the cells
  // or the rules refuse the board (no cells or pieces, two cells at one address, a piece without
  // an id or two with the same one, a cell meant for no piece there is, two pieces on one cell).
  std::optional<GridPathBoard> AuthoredBoard(std::string& error) const;

  const GridPathBoard& Board() const { return m_board; }
  bool IsInert() const { return m_inert; }
  GridBoardPiece* TappedPiece() const { return m_tappedPiece; }
  // The pieces in drawing order (the last drawn on top).
  const std::vector<GridBoardPiece*>& Pieces() const { return m_pieces; }
  // The cells and the pieces as the rules number them.
  const std::vector<GridBoardUnit*>& Units() const { return m_units; }
  const std::vector<GridBoardPiece*>& BoardPieces() const { return m_boardPieces; }

 private:
  // Sorts the pieces by their vertical position, highest first, and brings each to the front in
  // that order, so that lower pieces are drawn over higher ones.
  void RealignPieces();
  int32_t IndexOf(const GridBoardUnit& unit) const;
  int32_t IndexOf(const GridBoardPiece& piece) const;

  std::vector<GridBoardObject*> m_gridObjects;
  std::vector<GridBoardPiece*> m_pieces;
  std::vector<GridBoardUnit*> m_units;
  std::vector<GridBoardPiece*> m_boardPieces;
  GridBoardPiece* m_tappedPiece = nullptr;
  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  GridPathBoard m_board;
  bool m_inert = true;
};

}  // namespace Orvane::Puzzle
