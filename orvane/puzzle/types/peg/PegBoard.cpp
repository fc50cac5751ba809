// The peg triangle: addressing, the jump rule and the solved test.
#include "orvane/puzzle/types/peg/PegBoard.h"

#include <algorithm>
#include <cstdlib>

namespace Orvane::Puzzle {

namespace {

// Keeps the triangle as one flat list of flags, row by row, and converts between holes and indexes
// with triangular numbers. Jumped holds the geometry of a jump; RefusalOf puts it into words, and
// Apply and LegalMoves rest on it. A board whose flags did not fit has no rows, so IndexOf rejects
// every hole.
int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

std::string Name(PegHole hole) { return "(" + std::to_string(hole.m_row) + ", " + std::to_string(hole.m_col) + ")"; }

}  // namespace

// Also gives the index of a row's first hole: the rows above row 3 hold 3 * 4 / 2 = 6 holes, so
// row 3 starts at index 6.
size_t PegBoard::HolesOf(int32_t rows) {
  return rows > 0 ? static_cast<size_t>(rows) * static_cast<size_t>(rows + 1) / 2 : 0;
}

PegBoard::PegBoard(int32_t rows, std::vector<bool> pegs, int32_t leftToWin) : m_leftToWin(leftToWin) {
  if (rows > 0 && pegs.size() == HolesOf(rows)) {
    m_rows = rows;
    m_pegs = std::move(pegs);
  }
}

int32_t PegBoard::IndexOf(PegHole hole) const {
  if (hole.m_row < 0 || hole.m_row >= m_rows || hole.m_col < 0 || hole.m_col > hole.m_row) return -1;
  // Hole (3, 1) is 6 + 1 = 7.
  return static_cast<int32_t>(HolesOf(hole.m_row)) + hole.m_col;
}

// The inverse of IndexOf: for 7, HolesOf(3) = 6 fits and HolesOf(4) = 10 does not, giving row 3,
// column 1. The index is not checked against the board, so callers must pass one below
// HoleCount().
PegHole PegBoard::HoleAt(size_t index) const {
  int32_t row = 0;
  while (HolesOf(row + 1) <= index) ++row;
  return {row, static_cast<int32_t>(index - HolesOf(row))};
}

bool PegBoard::HasPeg(PegHole hole) const {
  const int32_t index = IndexOf(hole);
  return index >= 0 && m_pegs[static_cast<size_t>(index)];
}

int32_t PegBoard::PegCount() const { return static_cast<int32_t>(std::count(m_pegs.begin(), m_pegs.end(), true)); }

// Does not ask whether `from` holds a peg; RefusalOf and LegalMoves test that first.
std::optional<PegHole> PegBoard::Jumped(PegHole from, PegHole to) const {
  if (IndexOf(from) < 0 || IndexOf(to) < 0 || HasPeg(to)) return std::nullopt;
  const int32_t rows = to.m_row - from.m_row, cols = to.m_col - from.m_col;
  PegHole over;
  if (rows == 0) {
    if (std::abs(cols) != 2) return std::nullopt;
    over = {from.m_row, from.m_col + Sign(cols)};
  } else {
    if (std::abs(rows) != 2 || (cols != 0 && std::abs(cols) != 2)) return std::nullopt;
    // From (4, 2) to (2, 0) the signs are -1 and -1, so the peg jumped is at (3, 1). For (4, 2) to
    // (2, 2) the column sign is 0 and it is at (3, 2).
    over = {from.m_row + Sign(rows), from.m_col + Sign(cols)};
  }
  if (!HasPeg(over)) return std::nullopt;
  return over;
}

std::string PegBoard::RefusalOf(const Move& move) const {
  if (IndexOf(move.m_from) < 0 || IndexOf(move.m_to) < 0)
    return "the triangle of " + std::to_string(m_rows) + " rows has no hole " +
           Name(IndexOf(move.m_from) < 0 ? move.m_from : move.m_to);
  if (!HasPeg(move.m_from)) return "hole " + Name(move.m_from) + " holds no peg";
  if (HasPeg(move.m_to)) return "hole " + Name(move.m_to) + " is not empty";
  if (!Jumped(move.m_from, move.m_to)) return "no peg to jump over between " + Name(move.m_from) + " and " + Name(move.m_to);
  return {};
}

bool PegBoard::Apply(const Move& move) {
  if (!RefusalOf(move).empty()) return false;
  // Found before any flag changes, because Jumped needs the landing hole empty and the middle one
  // occupied.
  const PegHole over = *Jumped(move.m_from, move.m_to);
  m_pegs[static_cast<size_t>(IndexOf(move.m_from))] = false;
  m_pegs[static_cast<size_t>(IndexOf(over))] = false;
  m_pegs[static_cast<size_t>(IndexOf(move.m_to))] = true;
  return true;
}

std::vector<PegBoard::Move> PegBoard::LegalMoves() const {
  // These are the offsets Jumped accepts, so a change to one must be matched in the other. Steps
  // that leave the triangle are dropped by Jumped's index test.
  static constexpr PegHole kSteps[] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-2, -2}, {2, 2}, {2, -2}, {-2, 2}};
  std::vector<Move> moves;
  for (size_t i = 0; i < m_pegs.size(); ++i) {
    if (!m_pegs[i]) continue;
    const PegHole from = HoleAt(i);
    for (const PegHole& step : kSteps) {
      const PegHole to{from.m_row + step.m_row, from.m_col + step.m_col};
      if (Jumped(from, to)) moves.push_back({from, to});
    }
  }
  return moves;
}

bool PegBoard::SetPegs(std::vector<bool> pegs) {
  // Keeps the number of flags equal to the triangle's holes, which IndexOf relies on.
  if (pegs.size() != m_pegs.size()) return false;
  m_pegs = std::move(pegs);
  return true;
}

}  // namespace Orvane::Puzzle
