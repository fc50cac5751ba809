// A square noughts-and-crosses board as plain data: each cell empty or holding one player's mark,
// with the rules that need nothing but the cells (placing a mark, a completed line, a full board).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Puzzle {

class TicTacToeBoard {
 public:
  // The content of a cell that holds no mark; a mark is the index (0 or 1) of its player.
  static constexpr int32_t EmptyTurn = -1;

  // width x width empty cells; a width below 0 gives a board without cells.
  explicit TicTacToeBoard(int32_t width = 3);

  int32_t Width() const { return m_width; }
  int32_t CellCount() const { return m_width * m_width; }
  // Cell index i is the cell x = i mod width, y = i div width.
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_width; }
  bool ContainsIndex(int32_t index) const { return index >= 0 && index < CellCount(); }
  // EmptyTurn outside the board.
  int32_t At(int32_t x, int32_t y) const { return Contains(x, y) ? m_cells[Offset(x, y)] : EmptyTurn; }
  int32_t At(int32_t index) const { return ContainsIndex(index) ? At(index % m_width, index / m_width) : EmptyTurn; }

  // Puts `mark` into an empty cell on the board; false (nothing changed) outside it, on a taken
  // cell, or for a mark that is not a player's.
  bool Place(int32_t x, int32_t y, int32_t mark);
  bool PlaceAt(int32_t index, int32_t mark);
  // Empties every cell.
  void Clear();

  // The indices of the empty cells, ascending.
  std::vector<int32_t> FreeCells() const;
  bool IsFull() const;

  // Whether some line holds the same mark in all its cells. Lines are tested as: every column
  // (fixed x), every row (fixed y), the diagonal [i, i], the anti-diagonal [i, width - 1 - i]. A
  // board of width 1 is won once its cell is taken; a board without cells never is.
  bool HasLine() const { return !WinningLine().empty(); }
  // The cell indices of the first completed line in the order above, from its (x, y) start on;
  // empty when no line is complete. The puzzle draws its stroke through these cells.
  std::vector<int32_t> WinningLine() const;
  // Both cells taken, by the same player.
  static bool IsSameOccupied(int32_t lhs, int32_t rhs) { return lhs != EmptyTurn && lhs == rhs; }

  bool operator==(const TicTacToeBoard&) const = default;

 private:
  // Cells are kept as [x, y], x the slower index, as the board coordinates read.
  size_t Offset(int32_t x, int32_t y) const { return static_cast<size_t>(x) * m_width + y; }
  // The width cells from (x, y) on, stepping by (dx, dy), when they hold one player's mark; else empty.
  std::vector<int32_t> LineFrom(int32_t x, int32_t y, int32_t dx, int32_t dy) const;

  int32_t m_width = 0;
  std::vector<int32_t> m_cells;
};

}  // namespace Orvane::Puzzle
