// The drag-and-collide puzzles: pieces slide along their own axis on a board of cells and stop at
// the first piece or edge in the way. PuzzleDragPosition is solved when every piece stands on its
// cell; PuzzleTetris when its falling item has dropped onto its own. The rules live in a
// CollideBoard; this component binds them to the pieces' rectangles, drags, glides and sounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class DragColliderUnit;
class IPuzzleableCore;
class TetrisItemUnit;

class PuzzleDragCollider : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the board's cells (its rectangle is centred on this object), a cell's side in canvas
  // units, the sound of a slide and of the item landing.
  int32_t m_cols = 1;
  int32_t m_rows = 1;
  float m_cellSize = 160.0f;
  std::string m_dragSound;
  std::string m_landSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_cols", &PuzzleDragCollider::m_cols);
    f.Field("m_rows", &PuzzleDragCollider::m_rows);
    f.Field("m_cellSize", &PuzzleDragCollider::m_cellSize);
    f.Field("m_dragSound", &PuzzleDragCollider::m_dragSound);
    f.Field("m_landSound", &PuzzleDragCollider::m_landSound);
  }

  // ---- IPuzzleableVariant ----
  // Builds the board from the active pieces below, places each on its cell (on its target when the
  // record is solved) and listens for drags. A board that cannot be played (see CollideBoard's
  // Fault, and a cell size or axis out of range) is logged, naming the puzzle and the piece, and
  // stays inert: no drags, never solved but by ForceSolve.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the glides and the item's fall, and lets the pieces be grabbed only while the puzzle
  // can be played and nothing moves.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: nothing moves.
  void ForceSolve() override { m_hasSolved = true; }

  // The board as the authored pieces give it, or why it cannot be played (empty board then).
  CollideBoard BuildBoard(std::string& error) const;
  const CollideBoard& Board() const { return m_board; }
  const std::vector<DragColliderUnit*>& Units() const { return m_units; }
  bool IsInert() const { return m_inert; }
  bool IsFalling() const { return m_falling; }
  // The anchored position of a w x h block whose top-left cell is `at`.
  Engine::Vec2 CellPosition(CollideBoard::Cell at, int32_t width, int32_t height) const;

  // A drag of piece `index` begins: where the board lets it go.
  void OnPieceGrabbed(size_t index);
  // Keeps the dragged piece on its axis and inside its free range.
  Engine::Vec2 ConstrainPiece(size_t index, Engine::Vec2 start, Engine::Vec2 wanted) const;
  // The piece let go at `dropped`: slides it on the board to the nearest cell it can reach and
  // gives where it lands, or nothing when it stays on its own cell (it glides back).
  std::optional<Engine::Vec2> OnPieceDropped(size_t index, Engine::Vec2 start, Engine::Vec2 dropped);
  // The glide has ended: the item starts to fall, or the board is judged.
  void OnPieceSettled();

 protected:
  // Whether the board is one of this puzzle's kind (an item for the falling-item puzzle, none for
  // the arrangement); gives why not.
  virtual std::string KindFault(const CollideBoard& board) const = 0;

 private:
  // Active pieces below this object, in hierarchy order (judged below the puzzle only: the
  // container builds a whole entity inactive before it starts its puzzles).
  std::vector<DragColliderUnit*> FindUnits() const;
  void PlaceAll();
  void Judge();
  void PlaySfx(const std::string& name);

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  std::vector<DragColliderUnit*> m_units;
  TetrisItemUnit* m_item = nullptr;
  CollideBoard m_board;
  CollideBoard::Range m_grabRange;
  bool m_hasSolved = false;
  bool m_inert = false;
  bool m_falling = false;
};

// Slide the pieces until every one stands on its cell.
class PuzzleDragPosition : public PuzzleDragCollider {
 protected:
  std::string KindFault(const CollideBoard& board) const override;
};

// Slide the blocks so that the item, falling whenever nothing holds it, drops onto its cell.
class PuzzleTetris : public PuzzleDragCollider {
 protected:
  std::string KindFault(const CollideBoard& board) const override;
};

}  // namespace Orvane::Puzzle
