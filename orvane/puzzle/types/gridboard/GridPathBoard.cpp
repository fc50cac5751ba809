// The grid board path rules: who holds a cell, which steps a piece may take, and when it is solved.
#include "orvane/puzzle/types/gridboard/GridPathBoard.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "orvane/core/StringExt.h"

namespace Orvane::Puzzle {

using Core::StringExt::IsEqual;

int32_t GridPathBoard::CellAt(Core::GridData location) const {
  for (size_t i = 0; i < m_cells.size(); ++i)
    if (m_cells[i].m_location == location) return static_cast<int32_t>(i);
  return -1;
}

// Ids match through IsEqual, so "Gold" finds "gold". Fault allows no two equal ids, so on a board
// it accepts the first match is the only one.
int32_t GridPathBoard::PieceOf(const std::string& id) const {
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (IsEqual(m_pieces[i].m_id, id)) return static_cast<int32_t>(i);
  return -1;
}

// Occupancy is not stored but read from the trails on each call, so changing a trail is enough to
// take or free a cell. Fault lets no cell lie twice on the trails, so at most one piece can match.
int32_t GridPathBoard::OccupierOf(int32_t cell) const {
  for (size_t p = 0; p < m_pieces.size(); ++p)
    for (int32_t c : m_pieces[p].m_trail)
      if (c == cell) return static_cast<int32_t>(p);
  return -1;
}

bool GridPathBoard::AreNeighbours(Core::GridData a, Core::GridData b) {
  // Widened to 64 bits before subtracting, since the difference of two far apart 32-bit addresses
  // could overflow. From [2, 3] to [3, 3] the sum is 1 and they are neighbours; a diagonal gives 2
  // and the same cell 0, both refused.
  const int64_t rows = std::llabs(static_cast<int64_t>(a.m_row) - b.m_row);
  const int64_t cols = std::llabs(static_cast<int64_t>(a.m_col) - b.m_col);
  return rows + cols == 1;
}

std::string GridPathBoard::Where(int32_t cell) const {
  if (cell < 0 || static_cast<size_t>(cell) >= m_cells.size()) return "no cell";
  const Core::GridData& at = m_cells[static_cast<size_t>(cell)].m_location;
  return "[" + std::to_string(at.m_row) + ", " + std::to_string(at.m_col) + "]";
}

// The two index checks come first because everything after them indexes m_pieces and m_cells. The
// trail must not be empty, as its last cell is read without a check; Fault establishes that and
// StepTo keeps it.
std::string GridPathBoard::RefusalOf(int32_t piece, int32_t cell) const {
  if (piece < 0 || static_cast<size_t>(piece) >= m_pieces.size()) return "there is no such piece";
  if (cell < 0 || static_cast<size_t>(cell) >= m_cells.size()) return "that is no cell of the board";
  const Piece& mover = m_pieces[static_cast<size_t>(piece)];
  const std::vector<int32_t>& trail = mover.m_trail;
  const int32_t occupier = OccupierOf(cell);
  // A free cell can only be a step forward, so being next to the trail's end is all that remains
  // to check.
  if (occupier < 0) {
    if (!AreNeighbours(m_cells[static_cast<size_t>(trail.back())].m_location, m_cells[static_cast<size_t>(cell)].m_location))
      return Where(cell) + " is not next to the end of " + mover.m_id + "'s trail at " + Where(trail.back());
    return {};
  }
  if (occupier != piece) return Where(cell) + " lies on " + m_pieces[static_cast<size_t>(occupier)].m_id + "'s trail";
  // A step onto the cell the piece stands on would count that cell twice on its trail.
  if (cell == trail.back()) return mover.m_id + " stands on " + Where(cell) + " already";
  // Only the last cell but one can be stepped back onto: with the trail 4, 5, 6 the piece on 6 may
  // return to 5 but not to 4. The size test comes first because a trail of one cell has none
  // before it, and size() - 2 would wrap around.
  if (trail.size() < 2 || trail[trail.size() - 2] != cell)
    return Where(cell) + " lies on " + mover.m_id + "'s trail but is not the cell it came from";
  return {};
}

GridPathBoard::Step GridPathBoard::StepTo(int32_t piece, int32_t cell) {
  Step step;
  step.m_why = RefusalOf(piece, cell);
  if (!step.m_why.empty()) return step;
  std::vector<int32_t>& trail = m_pieces[static_cast<size_t>(piece)].m_trail;
  // The step has been accepted by now, so a held cell can only be the one before the end of this
  // piece's own trail. Dropping the last cell then leaves the piece standing on it: 4, 5, 6
  // becomes 4, 5 and 6 is reported as freed. At least the start cell stays, since a step back
  // needs two cells.
  if (OccupierOf(cell) < 0) {
    trail.push_back(cell);
    step.m_kind = StepKind::Forward;
  } else {
    step.m_freed = trail.back();
    trail.pop_back();
    step.m_kind = StepKind::Back;
  }
  return step;
}

bool GridPathBoard::IsCellSolved(int32_t cell) const {
  if (cell < 0 || static_cast<size_t>(cell) >= m_cells.size()) return false;
  const int32_t occupier = OccupierOf(cell);
  return occupier >= 0 && IsEqual(m_pieces[static_cast<size_t>(occupier)].m_id, m_cells[static_cast<size_t>(cell)].m_correctOccupierId);
}

// One cell that is free, held by the wrong piece or meant for none keeps the whole board unsolved.
// With no cells the loop finds nothing against it and the answer is true, though Fault refuses
// such a board.
bool GridPathBoard::IsSolved() const {
  for (size_t i = 0; i < m_cells.size(); ++i)
    if (!IsCellSolved(static_cast<int32_t>(i))) return false;
  return true;
}

// Reports the first fault found. Ids are checked before the cells that refer to them, and each
// trail index is checked for range before it is used to look up a cell.
std::string GridPathBoard::Fault() const {
  if (m_cells.empty()) return "the board has no cells";
  if (m_pieces.empty()) return "the board has no pieces";
  std::set<std::pair<int32_t, int32_t>> addresses;
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const Core::GridData& at = m_cells[i].m_location;
    if (!addresses.insert({at.m_row, at.m_col}).second) return "two cells stand at " + Where(static_cast<int32_t>(i));
  }
  for (size_t p = 0; p < m_pieces.size(); ++p) {
    if (m_pieces[p].m_id.empty()) return "piece " + std::to_string(p) + " has no id";
    // Compared pair by pair with IsEqual, because a set of plain strings would take "Gold" and
    // "gold" for different ids.
    for (size_t q = 0; q < p; ++q)
      if (IsEqual(m_pieces[q].m_id, m_pieces[p].m_id))
        return "two pieces have the id " + m_pieces[p].m_id + " (ids are compared ignoring case)";
  }
  for (size_t i = 0; i < m_cells.size(); ++i) {
    const std::string& id = m_cells[i].m_correctOccupierId;
    if (!id.empty() && PieceOf(id) < 0)
      return "the cell " + Where(static_cast<int32_t>(i)) + " is meant for " + id + ", which is none of the pieces";
  }
  // Shared by all the pieces, so one flag per cell catches both a trail crossing itself and two
  // trails meeting.
  std::vector<bool> taken(m_cells.size(), false);
  for (const Piece& piece : m_pieces) {
    if (piece.m_trail.empty()) return piece.m_id + " stands on no cell";
    for (size_t k = 0; k < piece.m_trail.size(); ++k) {
      const int32_t cell = piece.m_trail[k];
      if (cell < 0 || static_cast<size_t>(cell) >= m_cells.size()) return piece.m_id + "'s trail leaves the board";
      if (taken[static_cast<size_t>(cell)]) return "the cell " + Where(cell) + " lies twice on the trails";
      taken[static_cast<size_t>(cell)] = true;
      // The start cell has no predecessor to compare with. The previous index passed the range
      // check in the round before, so it can be used directly here.
      if (k > 0 && !AreNeighbours(m_cells[static_cast<size_t>(piece.m_trail[k - 1])].m_location,
                                  m_cells[static_cast<size_t>(cell)].m_location))
        return piece.m_id + "'s trail jumps from " + Where(piece.m_trail[k - 1]) + " to " + Where(cell);
    }
  }
  return {};
}

}  // namespace Orvane::Puzzle
