// The board's cell rules.
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

#include <algorithm>

namespace Orvane::Puzzle {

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
  return Place(index % m_width, index / m_width, mark);
}

void TicTacToeBoard::Clear() { std::fill(m_cells.begin(), m_cells.end(), EmptyTurn); }

std::vector<int32_t> TicTacToeBoard::FreeCells() const {
  std::vector<int32_t> free;
  for (int32_t i = 0; i < CellCount(); ++i)
    if (At(i) == EmptyTurn) free.push_back(i);
  return free;
}

bool TicTacToeBoard::IsFull() const {
  return std::none_of(m_cells.begin(), m_cells.end(), [](int32_t cell) { return cell == EmptyTurn; });
}

bool TicTacToeBoard::IsLine(int32_t x, int32_t y, int32_t dx, int32_t dy) const {
  const int32_t first = At(x, y);
  if (first == EmptyTurn) return false;
  for (int32_t step = 1; step < m_width; ++step)
    if (!IsSameOccupied(first, At(x + step * dx, y + step * dy))) return false;
  return true;
}

bool TicTacToeBoard::HasLine() const {
  if (m_width == 0) return false;
  for (int32_t x = 0; x < m_width; ++x)
    if (IsLine(x, 0, 0, 1)) return true;
  for (int32_t y = 0; y < m_width; ++y)
    if (IsLine(0, y, 1, 0)) return true;
  return IsLine(0, 0, 1, 1) || IsLine(0, m_width - 1, 1, -1);
}

}  // namespace Orvane::Puzzle
