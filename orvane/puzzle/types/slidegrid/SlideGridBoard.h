// A slide grid as plain data: rows x columns of tiles, each knowing the cell it belongs on, some
// of them gaps. Both kinds of the puzzle play on it: the sliding kind pushes a line of tiles into
// a gap, the wrapping kind turns a whole row or column round by one cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

// Which way a line is walked: along a row (the column varies) or along a column (the row varies).
enum class SlideAxis : int32_t { Horizontal = 0, Vertical = 1 };

struct SlideTile {
  // The cell the tile belongs on. A gap of the sliding kind belongs nowhere; its cell is unused.
  int32_t m_row = 0;
  int32_t m_col = 0;
  // A gap: the tile that ends a walk.
  bool m_isEmpty = false;

  bool operator==(const SlideTile&) const = default;
};

// One drag: the dragged tile's cell, the axis and the direction, +1 towards higher indices (right,
// or down the screen) and -1 towards lower ones. Any other direction moves nothing.
struct SlideGridDrag {
  int32_t m_row = 0;
  int32_t m_col = 0;
  SlideAxis m_axis = SlideAxis::Horizontal;
  int32_t m_direction = 1;

  bool operator==(const SlideGridDrag&) const = default;
};

class SlideGridBoard {
 public:
  // The most rows, and the most columns, a grid may have.
  static constexpr int32_t kMaxSide = 10;

  SlideGridBoard() = default;
  // Tiles row by row. The board is taken as given; Fault says whether it can be played.
  SlideGridBoard(int32_t rows, int32_t cols, std::vector<SlideTile> tiles);

  int32_t Rows() const { return m_rows; }
  int32_t Cols() const { return m_cols; }
  const std::vector<SlideTile>& Tiles() const { return m_tiles; }
  bool Contains(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
  int32_t IndexOf(int32_t row, int32_t col) const { return row * m_cols + col; }
  const SlideTile& At(int32_t index) const { return m_tiles[static_cast<size_t>(index)]; }

  // Why the board cannot be played, or empty: sides outside 1..kMaxSide, a tile count other than
  // rows x columns, a tile that belongs outside the grid, or two tiles that belong on one cell
  // (gaps of the sliding kind belong nowhere and are not counted).
  std::string Fault(bool wrap) const;

  // The cells met walking from (row, col) along `axis` in `direction`, in order: each cell's tile
  // is taken, and the walk stops after a gap or at the edge. A direction other than +1 or -1, or a
  // start off the grid, gives no cells.
  std::vector<int32_t> Walk(SlideAxis axis, int32_t direction, int32_t row, int32_t col) const;
  // The line a drag of the sliding kind moves: the walk from the dragged tile towards the first
  // gap. Empty when no gap lies that way. A dragged gap gives itself alone.
  std::vector<int32_t> SlideLine(const SlideGridDrag& drag) const;
  // The line a drag of the wrapping kind turns: the whole row (or column) of the dragged tile,
  // walked from the edge behind the drag (a gap ends it early). Empty for a bad direction or cell.
  std::vector<int32_t> WrapLine(const SlideGridDrag& drag) const;
  // Moves each tile of the line into the cell of the next, the last into the cell of the first.
  void Shift(const std::vector<int32_t>& line) { ShiftAlong(m_tiles, line); }

  // Every tile on its own cell; gaps of the sliding kind may stand anywhere.
  bool IsSolved(bool wrap) const;
  // The board with every tile on its own cell and the sliding kind's gaps in the cells left over,
  // in their order. Only for a board without a Fault.
  SlideGridBoard SolvedOrder(bool wrap) const;

  // The same move on any grid of things kept row by row (the tiles here, the puzzle's pieces on
  // screen): the thing in the line's cell i goes into cell i + 1, the last into the first cell.
  template <class T>
  static void ShiftAlong(std::vector<T>& cells, const std::vector<int32_t>& line) {
    if (line.empty()) return;
    T last = cells[static_cast<size_t>(line.back())];
    for (size_t i = line.size() - 1; i > 0; --i) cells[static_cast<size_t>(line[i])] = cells[static_cast<size_t>(line[i - 1])];
    cells[static_cast<size_t>(line.front())] = last;
  }

  bool operator==(const SlideGridBoard&) const = default;

 private:
  int32_t m_rows = 0;
  int32_t m_cols = 0;
  std::vector<SlideTile> m_tiles;
};

}  // namespace Orvane::Puzzle
