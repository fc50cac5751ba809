// The rules of the drag-and-collide puzzles as plain data: rectangular pieces on a board of cells,
// each sliding along its own axis and stopping at the first piece or edge in its way, and, for the
// falling-item variant, one item that drops by itself whenever nothing holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

class CollideBoard {
 public:
  enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

  struct Cell {
    int32_t m_col = 0;
    int32_t m_row = 0;  // row 0 is the top row
    bool operator==(const Cell&) const = default;
  };

  struct Piece {
    std::string m_id;
    Cell m_at;             // the piece's top-left cell
    int32_t m_width = 1;   // in cells
    int32_t m_height = 1;  // in cells
    Axis m_axis = Axis::Horizontal;
    bool m_draggable = true;
    // Where the piece must stand for the arrangement to count; none for a piece that only blocks.
    std::optional<Cell> m_target;
  };

  // How far a piece can slide from where it stands, in cells (m_min <= 0 <= m_max), and what stops
  // it at each end: a piece's index, kEdge for the board's edge, or kItem for the falling item.
  struct Range {
    int32_t m_min = 0;
    int32_t m_max = 0;
    int32_t m_stopMin = kEdge;
    int32_t m_stopMax = kEdge;
  };

  static constexpr int32_t kEdge = -1;
  static constexpr int32_t kItem = -2;

  CollideBoard(int32_t cols = 0, int32_t rows = 0) : m_cols(cols), m_rows(rows) {}

  int32_t Cols() const { return m_cols; }
  int32_t Rows() const { return m_rows; }
  std::vector<Piece>& Pieces() { return m_pieces; }
  const std::vector<Piece>& Pieces() const { return m_pieces; }
  // The falling item, when the board has one.
  std::optional<Piece>& Item() { return m_item; }
  const std::optional<Piece>& Item() const { return m_item; }

  // The index of the piece with that id, or -1.
  int32_t IndexOf(const std::string& id) const;
  // Why the board cannot be played (a piece of no size, off the board, overlapping another, two
  // pieces of one id, a target the piece cannot stand on, an item without a target), or empty.
  std::string Fault() const;

  // The slide range of a piece along its axis. The sweep goes cell by cell, so it always ends: a
  // piece that reaches no obstacle stops at the edge.
  Range FreeRange(size_t piece) const;
  // Slides the piece by `by` cells along its axis, then lets the item fall. False, with nothing
  // changed, when the piece does not exist or the slide leaves its free range.
  bool Slide(size_t piece, int32_t by);
  // Lets the item drop, one cell at a time, until a piece or the bottom edge holds it; gives the
  // number of cells it fell (0 without an item).
  int32_t Settle();

  // Every piece with a target stands on it (and there is at least one), and the item, if any, on
  // its own target.
  bool IsSolved() const;

 private:
  // What a width x height block at `at` would meet, leaving out `skip` (a piece index, or kItem):
  // nothing, kEdge when it leaves the board, or the first piece (or kItem) it overlaps.
  std::optional<int32_t> Obstacle(Cell at, int32_t width, int32_t height, int32_t skip) const;

  int32_t m_cols = 0;
  int32_t m_rows = 0;
  std::vector<Piece> m_pieces;
  std::optional<Piece> m_item;
};

}  // namespace Orvane::Puzzle
