// The board's cell rules.
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

#include <algorithm>

namespace Orvane::Puzzle {

// Keeps the marks of a square board in one array and looks for complete lines in it. A cell's
// index is x + y * width, and PlaceAt turns it back into coordinates for Place, which refuses bad
// marks and taken cells. A negative width becomes 0, a board without cells.
TicTacToeBoard::TicTacToeBoard(int32_t width)
    : m_width(std::max<int32_t>(width, 0)), m_cells(static_cast<size_t>(m_width) * m_width, EmptyTurn) {}

bool TicTacToeBoard::Place(int32_t x, int32_t y, int32_t mark) {
  if (mark != 0 && mark != 1) return false;
  if (!Contains(x, y) || m_cells[Offset(x, y)] != EmptyTurn) return false;
  m_cells[Offset(x, y)] = mark;
  return true;
}

bool TicTacToeBoard::PlaceAt(int32_t index, int32_t mark) {
  if (!ContainsIndex(index)) return false;
  // On a width of 3, index 5 is x 2, y 1.
  return Place(index % m_width, index / m_width, mark);
}

void TicTacToeBoard::Clear() { std::fill(m_cells.begin(), m_cells.end(), EmptyTurn); }

std::vector<int32_t> TicTacToeBoard::FreeCells() const {
  std::vector<int32_t> free;
  for (int32_t i = 0; i < CellCount(); ++i)
    if (At(i) == EmptyTurn) free.push_back(i);
  return free;
}

// A board without cells counts as full.
bool TicTacToeBoard::IsFull() const {
  return std::none_of(m_cells.begin(), m_cells.end(), [](int32_t cell) { return cell == EmptyTurn; });
}

std::vector<int32_t> TicTacToeBoard::LineFrom(int32_t x, int32_t y, int32_t dx, int32_t dy) const {
  const int32_t first = At(x, y);
  if (first == EmptyTurn) return {};
  std::vector<int32_t> cells;
  for (int32_t step = 0; step < m_width; ++step) {
    const int32_t cx = x + step * dx, cy = y + step * dy;
    // One differing or empty cell rules out the whole line. On a width of 3, starting at (0, 2)
    // with step (1, -1) gives 6, 4, 2.
    if (!IsSameOccupied(first, At(cx, cy))) return {};
    cells.push_back(cx + cy * m_width);
  }
  return cells;
}

std::vector<int32_t> TicTacToeBoard::WinningLine() const {
  // Without cells there is no corner to read for the diagonals.
  if (m_width == 0) return {};
  // Columns come first, then rows, then diagonals, so a move that completes a column and a row
  // reports the column.
  for (int32_t x = 0; x < m_width; ++x)
    if (auto cells = LineFrom(x, 0, 0, 1); !cells.empty()) return cells;
  for (int32_t y = 0; y < m_width; ++y)
    if (auto cells = LineFrom(0, y, 1, 0); !cells.empty()) return cells;
  if (auto cells = LineFrom(0, 0, 1, 1); !cells.empty()) return cells;
  return LineFrom(0, m_width - 1, 1, -1);
}

}  // namespace Orvane::Puzzle
