// The drag-and-collide pieces: their place on the board and their drags, answered by the puzzle.
#include "orvane/puzzle/types/collide/DragColliderUnit.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

namespace Orvane::Puzzle {

namespace {

// A whole-numbered [column, row]; a fraction is rounded, as the board has whole cells only.
CollideBoard::Cell ToCell(Engine::Vec2 v) {
  return {static_cast<int32_t>(std::lround(v.x)), static_cast<int32_t>(std::lround(v.y))};
}

}  // namespace

CollideBoard::Piece DragColliderUnit::ToBoardPiece() const {
  CollideBoard::Piece piece;
  piece.m_id = GetSceneObject()->GetName();
  piece.m_at = {m_col, m_row};
  piece.m_width = m_width;
  piece.m_height = m_height;
  piece.m_axis = m_swipeAxis == 1 ? CollideBoard::Axis::Vertical : CollideBoard::Axis::Horizontal;
  piece.m_draggable = m_isDraggable;
  piece.m_target = Target();
  return piece;
}

void DragColliderUnit::Setup(PuzzleDragCollider& controller, size_t index) {
  m_processor = &controller;
  m_index = index;
  if (!m_isDraggable || m_drag) return;
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  m_drag->SetOnBegin([this](Engine::Vec2) {
    if (m_processor) m_processor->OnPieceGrabbed(m_index);
  });
  m_drag->SetConstraint([this](Engine::Vec2 wanted) {
    return m_processor ? m_processor->ConstrainPiece(m_index, m_drag->Start(), wanted) : m_drag->Start();
  });
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) -> std::optional<Engine::Vec2> {
    if (!m_processor) return std::nullopt;
    return m_processor->OnPieceDropped(m_index, m_drag->Start(), dropped);
  });
  m_drag->SetOnSettled([this](Engine::Vec2, bool) {
    if (m_processor) m_processor->OnPieceSettled();
  });
}

std::optional<CollideBoard::Cell> DragPositionUnit::Target() const { return ToCell(m_correctPosition); }

std::optional<CollideBoard::Cell> TetrisItemUnit::Target() const { return ToCell(m_correctPosition); }

}  // namespace Orvane::Puzzle
