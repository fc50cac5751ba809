// A piece of a drag-and-collide puzzle: a rectangle that the player drags along its one axis, its
// size and place the piece's own rectangle (centred on the parent it shares with the other pieces).
// Where it may go is the rules board's answer (PuzzleDragCollider asks it); the piece holds its
// authored fields and the drag that follows the finger.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Orvane::Puzzle {

class PuzzleDragCollider;

class DragColliderUnit : public Engine::Component {
 public:
  // Authored.
  bool m_isDraggable = true;
  int32_t m_swipeAxis = 0;  // 0 horizontal, 1 vertical
  bool m_isUsingBorder = true;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isDraggable", &DragColliderUnit::m_isDraggable);
    f.Field("m_swipeAxis", &DragColliderUnit::m_swipeAxis);
    f.Field("m_isUsingBorder", &DragColliderUnit::m_isUsingBorder);
  }

  virtual CollideBoard::Kind Kind() const { return CollideBoard::Kind::Block; }
  // The piece as the rules board holds it, named after its object: its rectangle's anchored
  // position and current size.
  virtual CollideBoard::Piece ToBoardPiece() const;

  // Binds the piece to its puzzle as piece `index` of its board and, when it is draggable and not
  // the falling item, listens for drags (once; a second call only binds it again).
  void Setup(PuzzleDragCollider& controller, size_t index);
  DragPiece* Drag() const { return m_drag.get(); }
  size_t Index() const { return m_index; }
  // The drag sound has been played in the current drag.
  bool m_soundPlaying = false;

 private:
  PuzzleDragCollider* m_processor = nullptr;
  size_t m_index = 0;
  std::unique_ptr<DragPiece> m_drag;
};

// A piece of the arrangement puzzle: it counts once it stands within its leeway of its place.
class DragPositionUnit : public DragColliderUnit {
 public:
  // Authored: the place (an anchored position), how near counts, and how far past each side of the
  // border it may go (fractions of its width).
  Engine::Vec2 m_correctPosition;
  float m_correctPosLeeway = 0.0f;
  AllowOffsideBorder m_allowOffsideBorder;

  template <class F>
  static void Describe(F& f) {
    DragColliderUnit::Describe(f);
    f.Field("m_correctPosition", &DragPositionUnit::m_correctPosition);
    f.Field("m_correctPosLeeway", &DragPositionUnit::m_correctPosLeeway);
    f.Field("m_allowOffsideBorder", &DragPositionUnit::m_allowOffsideBorder);
  }

  CollideBoard::Kind Kind() const override { return CollideBoard::Kind::Position; }
  CollideBoard::Piece ToBoardPiece() const override;
  bool GetCorrectStatus() const { return m_isCorrect; }

  // Set by the puzzle after each drag step of this piece.
  bool m_isCorrect = false;
};

// A block: it only stands in the way (of the falling item, or of the other pieces).
class TetrisBlockUnit : public DragColliderUnit {};

// The falling item: never dragged, it drops whenever nothing holds it.
class TetrisItemUnit : public DragColliderUnit {
 public:
  // Authored: the fall speed, as 100 x m_acceleration units a second; its place at the bottom of
  // its fall and how near counts.
  float m_acceleration = 1.0f;
  Engine::Vec2 m_correctPosition;
  float m_correctPosLeeway = 0.0f;

  template <class F>
  static void Describe(F& f) {
    DragColliderUnit::Describe(f);
    f.Field("m_acceleration", &TetrisItemUnit::m_acceleration);
    f.Field("m_correctPosition", &TetrisItemUnit::m_correctPosition);
    f.Field("m_correctPosLeeway", &TetrisItemUnit::m_correctPosLeeway);
  }

  CollideBoard::Kind Kind() const override { return CollideBoard::Kind::Item; }
  CollideBoard::Piece ToBoardPiece() const override;
  bool GetCorrectStatus() const { return m_isCorrect; }
  void SetCollides(bool collides) { m_isCollide = collides; }

  // Mirrored from the board after each fall step.
  bool m_isCollide = false;
  bool m_isCorrect = false;
};

}  // namespace Orvane::Puzzle
