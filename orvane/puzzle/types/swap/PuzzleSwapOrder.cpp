// The ring puzzle's pieces and its solve test.
#include "orvane/puzzle/types/swap/PuzzleSwapOrder.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/swap/SwapOrderUnit.h"

namespace Orvane::Puzzle {

// Gathers the ring's active pieces and pairs them with the authored order on a SwapBoard, whose
// solve test then drives m_hasSolved. A piece's index in FindUnits is its number on the board, so
// the order of that list must match the numbering in m_correctOrder.
std::vector<PuzzleSwapBase::Unit*> PuzzleSwapOrder::FindUnits() const {
  Engine::SceneObject* root = GetSceneObject();
  std::vector<Unit*> units;
  for (SwapOrderUnit* unit : root->GetComponents<SwapOrderUnit>(Engine::Search::All)) {
    bool active = unit->IsEnabled();
    for (Engine::SceneObject* o = unit->GetSceneObject(); active && o && o != root; o = o->GetParent())
      active = o->IsActiveSelf();
    if (active && root->IsActiveSelf()) units.push_back(unit);
  }
  return units;
}

SwapBoard PuzzleSwapOrder::BuildBoard(const std::vector<Unit*>& units) const {
  SwapBoard board = SwapBoard::WithRing(m_correctOrder);
  // Sized by the pieces found, not by the order, so that an order of another length stays visible
  // as a mismatch to SwapBoard::Problem.
  board.m_places.resize(units.size());
  for (size_t i = 0; i < units.size(); ++i) board.m_places[i] = static_cast<int32_t>(i);
  return board;
}

void PuzzleSwapOrder::OnArranged() {
  if (!IsInert() && Board().IsSolved()) m_hasSolved = true;
}

}  // namespace Orvane::Puzzle
