// The drag-and-collide pieces: what the board holds of them, and their drags, answered by the puzzle.
#include "orvane/puzzle/types/collide/DragColliderUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

namespace Orvane::Puzzle {

// Turns each scene piece into the plain record the board works on, and ties its drag to the
// puzzle. ToBoardPiece is layered: the base copies the name, kind, rectangle and drag settings,
// then the position piece and the item set their own fields on top. Setup stores the puzzle and
// the piece's board index, which the drag callbacks read at each report, so the board answers
// where a finger may take the piece.
CollideBoard::Piece DragColliderUnit::ToBoardPiece() const {
  CollideBoard::Piece piece;
  piece.m_id = GetSceneObject()->GetName();
  piece.m_kind = Kind();
  if (const Engine::RectTransform* rect = GetSceneObject()->GetRect()) {
    piece.m_position = rect->GetAnchoredPosition();
    piece.m_size = rect->GetSize();
  }
  piece.m_axis = m_swipeAxis == 1 ? CollideBoard::Axis::Vertical : CollideBoard::Axis::Horizontal;
  piece.m_isDraggable = m_isDraggable;
  piece.m_isUsingBorder = m_isUsingBorder;
  return piece;
}

CollideBoard::Piece DragPositionUnit::ToBoardPiece() const {
  CollideBoard::Piece piece = DragColliderUnit::ToBoardPiece();
  piece.m_correctPosition = m_correctPosition;
  piece.m_correctPosLeeway = m_correctPosLeeway;
  piece.m_allowOffsideBorder = m_allowOffsideBorder;
  return piece;
}

CollideBoard::Piece TetrisItemUnit::ToBoardPiece() const {
  CollideBoard::Piece piece = DragColliderUnit::ToBoardPiece();
  // Replaces whatever was authored in the base fields: the item moves along y and is not
  // draggable.
  piece.m_axis = CollideBoard::Axis::Vertical;
  piece.m_isDraggable = false;
  piece.m_correctPosition = m_correctPosition;
  piece.m_correctPosLeeway = m_correctPosLeeway;
  piece.m_acceleration = m_acceleration;
  return piece;
}

void DragColliderUnit::Setup(PuzzleDragCollider& controller, size_t index) {
  m_processor = &controller;
  m_index = index;
  m_soundPlaying = false;
  // The binding above is renewed at each call, but the callbacks are hooked up once: they read
  // m_processor and m_index through `this`, so a new index reaches them without a new DragPiece.
  if (!m_isDraggable || Kind() == CollideBoard::Kind::Item || m_drag) return;
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  m_drag->SetOnBegin([this](Engine::Vec2) { m_soundPlaying = false; });
  m_drag->SetConstraint([this](Engine::Vec2 wanted) {
    return m_processor ? m_processor->OnPieceSwiping(m_index, wanted) : m_drag->Start();
  });
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) -> std::optional<Engine::Vec2> {
    return m_processor ? m_processor->OnPieceReleased(m_index, dropped) : dropped;
  });
}

}  // namespace Orvane::Puzzle
