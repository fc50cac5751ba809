// A piece: its pick, its moves as the rules allow them, and the trail it shows.
#include "orvane/puzzle/types/gridboard/GridBoardPiece.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/gridboard/GridBoardUnit.h"
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"

namespace Orvane::Puzzle {

// The controller must be set before this runs: without it the piece gets its picture and tap but
// is not put on its start cell, and later moves are refused.
void GridBoardPiece::InitGridBoardObject() {
  GridBoardObject::InitGridBoardObject();
  m_image.Reset(GetSceneObject()->GetComponent<Engine::Picture>());
  if (!m_image) Engine::Log::Error("GridBoardPiece " + GetSceneObject()->GetPath() + " has no picture");
  m_gridObjectId = m_id;
  m_moves.clear();
  SetFocus(false);
  // The rules put every piece on its start cell; a board they refused has none.
  if (m_controller && !m_controller->IsInert() && m_initialUnit) {
    m_initialUnit->SetOccupierId(m_id);
    ShowTrail(*m_initialUnit);
  }
}

void GridBoardPiece::SetFocus(bool flag) {
  if (Engine::Picture* image = m_image.Get()) image->SetColor(flag ? kFocusedColor : kUnfocusedColor);
}

void GridBoardPiece::OnTap() {
  if (m_controller) SetFocus(m_controller->ProcessTapPiece(*this));
}

bool GridBoardPiece::TryMove(IGridBoardUnit& target) {
  auto* unit = dynamic_cast<GridBoardUnit*>(&target);
  if (!unit || !m_controller) return false;
  // The rules answer first and the display follows: a refused step returns before any cell, trail
  // or position is touched.
  const GridPathBoard::Step step = m_controller->StepPiece(*this, *unit);
  switch (step.m_kind) {
    case GridPathBoard::StepKind::Refused: return false;
    case GridPathBoard::StepKind::Forward: unit->SetOccupierId(m_id); break;
    case GridPathBoard::StepKind::Back:
      // The freed cell is no longer in the trail, so ShowTrail will not reach it; its highlight
      // has to be cleared here.
      if (GridBoardUnit* freed = m_controller->UnitAt(step.m_freed)) freed->SetFocus(false);
      break;
  }
  ShowTrail(*unit);
  return true;
}

// Rebuilds m_moves whole from the rules' board instead of adding or removing a cell, so steps
// forward and back share one path. It uses m_controller unchecked; both callers test it first.
void GridBoardPiece::ShowTrail(GridBoardUnit& at) {
  m_moves.clear();
  // An id the board does not know gives an empty trail, yet the piece is still moved to `at` and
  // unpicked.
  const int32_t piece = m_controller->Board().PieceOf(m_id);
  if (piece >= 0)
    for (int32_t cell : m_controller->Board().m_pieces[static_cast<size_t>(piece)].m_trail)
      if (GridBoardUnit* unit = m_controller->UnitAt(cell)) m_moves.push_back(unit);
  for (GridBoardUnit* unit : m_moves) unit->OnPieceMoved(m_id);
  if (m_transform) m_transform->SetAnchoredPosition(at.Position());
  SetFocus(false);
}

}  // namespace Orvane::Puzzle
