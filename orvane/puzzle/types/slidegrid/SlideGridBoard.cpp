// The slide grid's walk along a line, the lines the two kinds of drag move, and the solved test.
#include "orvane/puzzle/types/slidegrid/SlideGridBoard.h"

#include <utility>

namespace Orvane::Puzzle {

namespace {

std::string CellText(int32_t row, int32_t col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

}  // namespace

SlideGridBoard::SlideGridBoard(int32_t rows, int32_t cols, std::vector<SlideTile> tiles)
    : m_rows(rows), m_cols(cols), m_tiles(std::move(tiles)) {}

// The checks build on one another: bounded sides keep the cell count small, and the matching count
// and the Contains test keep every index into `owner` in range. The first fault found is the one
// reported.
std::string SlideGridBoard::Fault(bool wrap) const {
  if (m_rows < 1 || m_cols < 1 || m_rows > kMaxSide || m_cols > kMaxSide)
    return "a grid has 1 to " + std::to_string(kMaxSide) + " rows and columns, not " + std::to_string(m_rows) + " x " +
           std::to_string(m_cols);
  const size_t cells = static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols);
  if (m_tiles.size() != cells)
    return std::to_string(m_tiles.size()) + " tiles for a grid of " + std::to_string(m_rows) + " x " +
           std::to_string(m_cols) + " (" + std::to_string(cells) + " cells)";
  // The tile found on each cell so far, by index; -1 for none.
  std::vector<int32_t> owner(cells, -1);
  for (size_t i = 0; i < m_tiles.size(); ++i) {
    const SlideTile& tile = m_tiles[i];
    // A sliding gap claims no cell, so in a board that passes, the cells left unclaimed are
    // exactly as many as the gaps. SolvedOrder relies on this.
    if (tile.m_isEmpty && !wrap) continue;
    if (!Contains(tile.m_row, tile.m_col))
      return "tile " + std::to_string(i) + " belongs on " + CellText(tile.m_row, tile.m_col) + ", outside the grid";
    // A reference, so the assignment at the end of the loop marks the cell as taken. On a 3 x 3
    // grid, if tiles 4 and 7 both belong on (1, 1), tile 4 claims index 4 and tile 7 then finds it
    // there.
    int32_t& first = owner[static_cast<size_t>(IndexOf(tile.m_row, tile.m_col))];
    if (first >= 0)
      return "tiles " + std::to_string(first) + " and " + std::to_string(i) + " both belong on " +
             CellText(tile.m_row, tile.m_col);
    first = static_cast<int32_t>(i);
  }
  return {};
}

std::vector<int32_t> SlideGridBoard::Walk(SlideAxis axis, int32_t direction, int32_t row, int32_t col) const {
  std::vector<int32_t> cells;
  // A zero step would never leave its cell.
  if (direction != 1 && direction != -1) return cells;
  const int32_t stepRow = axis == SlideAxis::Vertical ? direction : 0;
  const int32_t stepCol = axis == SlideAxis::Horizontal ? direction : 0;
  for (; Contains(row, col); row += stepRow, col += stepCol) {
    const int32_t index = IndexOf(row, col);
    cells.push_back(index);
    // Tested after the push, so the gap is part of the line and Shift can carry it back to the
    // first cell. Walking right from (1, 0) on a 3 x 3 grid with a gap at (1, 2) gives 3, 4, 5.
    if (At(index).m_isEmpty) break;
  }
  return cells;
}

std::vector<int32_t> SlideGridBoard::SlideLine(const SlideGridDrag& drag) const {
  std::vector<int32_t> line = Walk(drag.m_axis, drag.m_direction, drag.m_row, drag.m_col);
  // A walk that ran to the edge ends on an ordinary tile, which means there was no gap to push
  // into.
  if (line.empty() || !At(line.back()).m_isEmpty) return {};
  return line;
}

std::vector<int32_t> SlideGridBoard::WrapLine(const SlideGridDrag& drag) const {
  // Checked here because the start is moved to an edge below, which would hide a bad column or row
  // from Walk.
  if (!Contains(drag.m_row, drag.m_col)) return {};
  int32_t row = drag.m_row, col = drag.m_col;
  // The walk starts at the edge the drag comes from.
  if (drag.m_axis == SlideAxis::Horizontal) col = drag.m_direction > 0 ? 0 : m_cols - 1;
  else row = drag.m_direction > 0 ? 0 : m_rows - 1;
  // A direction that is no step still picks an edge above, but Walk then returns no cells.
  return Walk(drag.m_axis, drag.m_direction, row, col);
}

bool SlideGridBoard::IsSolved(bool wrap) const {
  for (int32_t row = 0; row < m_rows; ++row)
    for (int32_t col = 0; col < m_cols; ++col) {
      const SlideTile& tile = At(IndexOf(row, col));
      if (tile.m_isEmpty && !wrap) continue;
      if (tile.m_row != row || tile.m_col != col) return false;
    }
  return true;
}

SlideGridBoard SlideGridBoard::SolvedOrder(bool wrap) const {
  std::vector<SlideTile> tiles(m_tiles.size());
  std::vector<bool> taken(m_tiles.size(), false);
  std::vector<SlideTile> gaps;
  for (const SlideTile& tile : m_tiles) {
    if (tile.m_isEmpty && !wrap) {
      gaps.push_back(tile);
      continue;
    }
    // Unchecked index: it holds only if Fault passed with the same `wrap`.
    const auto at = static_cast<size_t>(IndexOf(tile.m_row, tile.m_col));
    tiles[at] = tile;
    taken[at] = true;
  }
  size_t next = 0;
  // On a 2 x 2 grid whose tiles claim cells 0, 1 and 3, the single gap lands in cell 2.
  for (size_t at = 0; at < tiles.size() && next < gaps.size(); ++at)
    if (!taken[at]) tiles[at] = gaps[next++];
  return SlideGridBoard(m_rows, m_cols, std::move(tiles));
}

}  // namespace Orvane::Puzzle
