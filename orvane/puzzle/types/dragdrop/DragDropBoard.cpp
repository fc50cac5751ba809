// The drag-and-drop rules: which place a drop lands on.
#include "orvane/puzzle/types/dragdrop/DragDropBoard.h"

namespace Orvane::Puzzle {

std::optional<int32_t> DragDropBoard::PlaceNear(size_t piece, Engine::Vec2 at) const {
  if (piece >= m_pieces.size()) return std::nullopt;
  const std::vector<Engine::Vec2>& places = m_pieces[piece].m_places;
  // The first place in list order wins, not the closest: with places 60 and 10 units from the
  // drop, index 0 is returned. A distance of exactly 70 does not land.
  for (size_t i = 0; i < places.size(); ++i)
    if ((places[i] - at).Length() < kSnapDistance) return static_cast<int32_t>(i);
  return std::nullopt;
}

bool DragDropBoard::IsSolved() const {
  for (const Piece& piece : m_pieces)
    if (!piece.m_placedAt) return false;
  return true;
}

}  // namespace Orvane::Puzzle
