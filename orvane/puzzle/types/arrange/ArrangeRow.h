// The rules of the arrange-row puzzle as plain data: tiles standing in a row of slots, each with the
// slot it belongs in. Dragging a tile to another slot shifts the tiles between one slot back towards
// the slot it left; the puzzle is solved once every tile stands in its own slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

class ArrangeRow {
 public:
  // The tiles are numbered in their authored order (the row's order at the start).
  // Each tile's own slot, by tile.
  std::vector<int32_t> m_correct;
  // The tile standing in each slot, left to right.
  std::vector<int32_t> m_order;

  // A row of `correct.size()` tiles standing in their authored order.
  static ArrangeRow Start(std::vector<int32_t> correct);
  // Why these lists are no row: empty when they are one (the same length, at least one tile, both
  // a permutation of 0 .. n - 1, so that every tile has a slot of its own).
  static std::string Problem(const std::vector<int32_t>& correct, const std::vector<int32_t>& order);

  int32_t Size() const { return static_cast<int32_t>(m_order.size()); }
  // The slot tile `tile` stands in; -1 for a tile the row does not have.
  int32_t SlotOf(int32_t tile) const;
  // Tile `tile` into slot `to` (both in range); the tiles between pass one slot the other way.
  void MoveTile(int32_t tile, int32_t to);
  bool IsSolved() const;
};

}  // namespace Orvane::Puzzle
