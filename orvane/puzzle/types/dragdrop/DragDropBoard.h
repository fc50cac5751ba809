// The rules of the drag-and-drop puzzle as plain data: pieces, each with the places it may be
// dropped on, and where each lies. A drop near enough to one of its own places lands there and
// stays; the puzzle is solved once every piece lies on one of its places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class DragDropBoard {
 public:
  // A drop closer than this (in the pieces' own units) to a place of its own lands there.
  static constexpr float kSnapDistance = 70.0f;

  struct Piece {
    // Its places (anchored positions), tried in this order.
    std::vector<Engine::Vec2> m_places;
    // The index in m_places it lies on; none while it is still off its places.
    std::optional<int32_t> m_placedAt;
  };

  std::vector<Piece> m_pieces;

  // The first of the piece's places nearer than kSnapDistance to `at`; none when the piece does
  // not exist or no place is near enough.
  std::optional<int32_t> PlaceNear(size_t piece, Engine::Vec2 at) const;
  bool IsSolved() const;
};

}  // namespace Orvane::Puzzle
