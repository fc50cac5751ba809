// The rules of peg solitaire as plain data: a triangle of holes, row r holding r + 1 of them, some
// with a peg. A peg jumps over an occupied hole onto an empty one two steps away, and the peg jumped
// over is taken off; solved when no more pegs are left than the win count. Nothing of pictures or taps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

// A hole by its row (from the top, 0 holding one hole) and its column in the row (from 0).
struct PegHole {
  int32_t m_row = 0;
  int32_t m_col = 0;
  bool operator==(const PegHole&) const = default;
};

class PegBoard {
 public:
  struct Move {
    PegHole m_from;
    PegHole m_to;
    bool operator==(const Move&) const = default;
  };

  // The holes of a triangle of `rows` rows: rows * (rows + 1) / 2 (0 for no rows or fewer).
  static size_t HolesOf(int32_t rows);

  PegBoard() = default;
  // `pegs` flags each hole row by row, each row from column 0; it must hold HolesOf(rows) flags
  // (otherwise the board has no holes, see Fits).
  PegBoard(int32_t rows, std::vector<bool> pegs, int32_t leftToWin);
  // Whether the flags given at construction fitted the triangle.
  bool Fits() const { return m_rows > 0; }

  int32_t Rows() const { return m_rows; }
  int32_t LeftToWin() const { return m_leftToWin; }
  size_t HoleCount() const { return m_pegs.size(); }
  const std::vector<bool>& Pegs() const { return m_pegs; }
  // The hole's place in the row-by-row order, or -1 when the triangle has no such hole.
  int32_t IndexOf(PegHole hole) const;
  PegHole HoleAt(size_t index) const;
  bool HasPeg(PegHole hole) const;
  int32_t PegCount() const;

  // The occupied hole that a peg standing at `from` jumps over to reach `to`, or nullopt when it
  // cannot: `to` holds a peg, or does not lie two holes away in the same row, or two rows away in
  // the same column or two columns over, or the hole between them is empty. Two rows down and two
  // columns left (over one row down, one column left), and two rows up and two columns right, count
  // as jumps too, though those holes are not in line on the triangle.
  std::optional<PegHole> Jumped(PegHole from, PegHole to) const;
  // Empty when the move is allowed (a peg at `from` and a jump onto `to`), otherwise why not.
  std::string RefusalOf(const Move& move) const;
  // Applies an allowed move: the peg moves and the one jumped over is taken off. False, with
  // nothing changed, when it is refused.
  bool Apply(const Move& move);
  // Every allowed move, by the moving peg's hole in row order.
  std::vector<Move> LegalMoves() const;
  bool IsSolved() const { return PegCount() <= m_leftToWin; }

  // Replaces which holes hold pegs; false, with nothing changed, when the count differs.
  bool SetPegs(std::vector<bool> pegs);

 private:
  int32_t m_rows = 0;
  std::vector<bool> m_pegs;
  int32_t m_leftToWin = 0;
};

}  // namespace Orvane::Puzzle
