// A piece of a drag-and-collide puzzle: a rectangle of whole cells that the player drags along its
// one axis. Where it may go is the rules board's answer (PuzzleDragCollider asks it); the piece only
// holds its authored cells and the drag that follows the finger and snaps it to a cell.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Orvane::Puzzle {

class PuzzleDragCollider;

class DragColliderUnit : public Engine::Component {
 public:
  // Authored. Cells are counted from the board's top-left cell.
  bool m_isDraggable = true;
  int32_t m_swipeAxis = 0;  // 0 horizontal, 1 vertical
  int32_t m_col = 0;
  int32_t m_row = 0;
  int32_t m_width = 1;
  int32_t m_height = 1;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isDraggable", &DragColliderUnit::m_isDraggable);
    f.Field("m_swipeAxis", &DragColliderUnit::m_swipeAxis);
    f.Field("m_col", &DragColliderUnit::m_col);
    f.Field("m_row", &DragColliderUnit::m_row);
    f.Field("m_width", &DragColliderUnit::m_width);
    f.Field("m_height", &DragColliderUnit::m_height);
  }

  // The piece as the rules board holds it, named after its object.
  CollideBoard::Piece ToBoardPiece() const;
  // The cell the piece must stand on; none for a piece that only blocks.
  virtual std::optional<CollideBoard::Cell> Target() const { return std::nullopt; }

  // Binds the piece to its puzzle: sizes and places it on its cell and, when draggable, listens for
  // drags (at most once; a second call only places it again).
  void Setup(PuzzleDragCollider& controller, size_t index);
  DragPiece* Drag() const { return m_drag.get(); }
  size_t Index() const { return m_index; }

 private:
  PuzzleDragCollider* m_processor = nullptr;
  size_t m_index = 0;
  std::unique_ptr<DragPiece> m_drag;
};

// A piece of the arrangement puzzle: it counts once it stands on its own cell.
class DragPositionUnit : public DragColliderUnit {
 public:
  // Authored: the piece's top-left cell when it is in place ([column, row]).
  Engine::Vec2 m_correctPosition;

  template <class F>
  static void Describe(F& f) {
    DragColliderUnit::Describe(f);
    f.Field("m_correctPosition", &DragPositionUnit::m_correctPosition);
  }

  std::optional<CollideBoard::Cell> Target() const override;
  // Whether the piece stands on its cell now.
  bool m_isCorrect = false;
};

// A block of the falling-item puzzle.
class TetrisBlockUnit : public DragColliderUnit {};

// The falling item: never dragged, it drops whenever nothing holds it.
class TetrisItemUnit : public DragColliderUnit {
 public:
  // Authored: fall speed, as 100 x m_acceleration canvas units per second; the item's top-left cell
  // at the bottom of its fall.
  float m_acceleration = 8.0f;
  Engine::Vec2 m_correctPosition;

  template <class F>
  static void Describe(F& f) {
    DragColliderUnit::Describe(f);
    f.Field("m_acceleration", &TetrisItemUnit::m_acceleration);
    f.Field("m_correctPosition", &TetrisItemUnit::m_correctPosition);
  }

  std::optional<CollideBoard::Cell> Target() const override;
};

}  // namespace Orvane::Puzzle
