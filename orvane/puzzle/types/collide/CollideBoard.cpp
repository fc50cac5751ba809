// The drag-and-collide board: the sweep that finds how far a piece slides, and the falling item.
#include "orvane/puzzle/types/collide/CollideBoard.h"

#include <algorithm>
#include <set>

namespace Orvane::Puzzle {

namespace {

bool Overlap(CollideBoard::Cell a, int32_t aw, int32_t ah, const CollideBoard::Piece& b) {
  return a.m_col < b.m_at.m_col + b.m_width && b.m_at.m_col < a.m_col + aw && a.m_row < b.m_at.m_row + b.m_height &&
         b.m_at.m_row < a.m_row + ah;
}

std::string Name(const CollideBoard::Piece& piece) { return "piece \"" + piece.m_id + "\""; }

}  // namespace

int32_t CollideBoard::IndexOf(const std::string& id) const {
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (m_pieces[i].m_id == id) return static_cast<int32_t>(i);
  return -1;
}

std::optional<int32_t> CollideBoard::Obstacle(Cell at, int32_t width, int32_t height, int32_t skip) const {
  if (at.m_col < 0 || at.m_row < 0 || at.m_col + width > m_cols || at.m_row + height > m_rows) return kEdge;
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (static_cast<int32_t>(i) != skip && Overlap(at, width, height, m_pieces[i])) return static_cast<int32_t>(i);
  if (m_item && skip != kItem && Overlap(at, width, height, *m_item)) return kItem;
  return std::nullopt;
}

std::string CollideBoard::Fault() const {
  if (m_cols < 1 || m_rows < 1 || m_cols > 32 || m_rows > 32)
    return "a board must have 1 to 32 columns and rows, found " + std::to_string(m_cols) + " x " +
           std::to_string(m_rows);
  std::vector<const Piece*> all;
  for (const Piece& p : m_pieces) all.push_back(&p);
  if (m_item) all.push_back(&*m_item);
  std::set<std::string> ids;
  for (size_t i = 0; i < all.size(); ++i) {
    const Piece& p = *all[i];
    if (p.m_width < 1 || p.m_height < 1)
      return Name(p) + " has a size of " + std::to_string(p.m_width) + " x " + std::to_string(p.m_height) +
             "; a piece covers one cell or more each way";
    if (!ids.insert(p.m_id).second) return "two pieces are called \"" + p.m_id + "\"";
    if (p.m_at.m_col < 0 || p.m_at.m_row < 0 || p.m_at.m_col + p.m_width > m_cols || p.m_at.m_row + p.m_height > m_rows)
      return Name(p) + " does not lie on the board";
    for (size_t j = 0; j < i; ++j)
      if (Overlap(p.m_at, p.m_width, p.m_height, *all[j])) return Name(p) + " overlaps " + Name(*all[j]);
    if (p.m_target) {
      // A piece only ever moves along its axis, so its target must share the other coordinate.
      const bool inLine = p.m_axis == Axis::Horizontal ? p.m_target->m_row == p.m_at.m_row
                                                        : p.m_target->m_col == p.m_at.m_col;
      const bool onBoard = p.m_target->m_col >= 0 && p.m_target->m_row >= 0 &&
                           p.m_target->m_col + p.m_width <= m_cols && p.m_target->m_row + p.m_height <= m_rows;
      if (!onBoard || !inLine)
        return Name(p) + " has a target it can never stand on";
    }
  }
  if (m_item && !m_item->m_target) return "the falling item has no target";
  if (!m_item && std::none_of(m_pieces.begin(), m_pieces.end(), [](const Piece& p) { return p.m_target; }))
    return "no piece has a target";
  return {};
}

CollideBoard::Range CollideBoard::FreeRange(size_t piece) const {
  Range range;
  if (piece >= m_pieces.size()) return range;
  const Piece& p = m_pieces[piece];
  const int32_t dc = p.m_axis == Axis::Horizontal ? 1 : 0, dr = 1 - dc;
  const auto self = static_cast<int32_t>(piece);
  // Each sweep moves one whole cell a step, whatever the piece's size, so it reaches the edge in at
  // most a board's length of steps.
  for (int32_t sign : {-1, 1}) {
    int32_t by = 0;
    std::optional<int32_t> stop;
    while (!(stop = Obstacle({p.m_at.m_col + (by + sign) * dc, p.m_at.m_row + (by + sign) * dr}, p.m_width, p.m_height,
                             self)))
      by += sign;
    (sign < 0 ? range.m_min : range.m_max) = by;
    (sign < 0 ? range.m_stopMin : range.m_stopMax) = *stop;
  }
  return range;
}

bool CollideBoard::Slide(size_t piece, int32_t by) {
  if (piece >= m_pieces.size()) return false;
  const Range range = FreeRange(piece);
  if (by < range.m_min || by > range.m_max) return false;
  Piece& p = m_pieces[piece];
  (p.m_axis == Axis::Horizontal ? p.m_at.m_col : p.m_at.m_row) += by;
  Settle();
  return true;
}

int32_t CollideBoard::Settle() {
  if (!m_item) return 0;
  int32_t fell = 0;
  while (!Obstacle({m_item->m_at.m_col, m_item->m_at.m_row + 1}, m_item->m_width, m_item->m_height, kItem)) {
    ++m_item->m_at.m_row;
    ++fell;
  }
  return fell;
}

bool CollideBoard::IsSolved() const {
  if (m_item) return m_item->m_target && m_item->m_at == *m_item->m_target;
  bool any = false;
  for (const Piece& p : m_pieces) {
    if (!p.m_target) continue;
    any = true;
    if (!(p.m_at == *p.m_target)) return false;
  }
  return any;
}

}  // namespace Orvane::Puzzle
