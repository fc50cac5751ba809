// The rules of the grid board path puzzle as plain data: cells at grid addresses, each meant for
// one piece, and pieces that each draw a trail from their start cell, one orthogonal step at a
// time. A piece steps onto a free cell next to the end of its trail, or back onto the cell its
// trail came from (which frees the cell it left); it never enters another piece's trail, and a
// step onto the cell it stands on is refused. Solved when every cell lies on the trail of the
// piece it is meant for. It knows nothing of pictures or taps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "orvane/core/GridData.h"

namespace Orvane::Puzzle {

class GridPathBoard {
 public:
  struct Cell {
    Core::GridData m_location;
    // The id of the piece whose trail must cover it (compared as ids are: both non-empty, equal
    // ignoring letter case); an empty id is meant for no piece, so such a cell never counts.
    std::string m_correctOccupierId;
  };
  struct Piece {
    std::string m_id;
    // Cell indices, the start cell first and the cell the piece stands on last; never empty.
    std::vector<int32_t> m_trail;
  };

  // What a step did.
  enum class StepKind { Refused, Forward, Back };
  struct Step {
    StepKind m_kind = StepKind::Refused;
    // Back: the cell the piece left, now free.
    int32_t m_freed = -1;
    // Refused: why.
    std::string m_why;
  };

  std::vector<Cell> m_cells;
  std::vector<Piece> m_pieces;

  // The cell at the address; -1 when the board has none there.
  int32_t CellAt(Core::GridData location) const;
  // The piece with the id (ids compared ignoring case); -1 when none.
  int32_t PieceOf(const std::string& id) const;
  // The piece whose trail holds the cell; -1 when it is free.
  int32_t OccupierOf(int32_t cell) const;
  // The cell the piece stands on (the end of its trail).
  int32_t TopOf(int32_t piece) const { return m_pieces[static_cast<size_t>(piece)].m_trail.back(); }
  // Rows differ by one and columns are equal, or the other way round.
  static bool AreNeighbours(Core::GridData a, Core::GridData b);

  // Moves the piece onto the cell, or refuses (and changes nothing).
  Step StepTo(int32_t piece, int32_t cell);
  // Empty when the step would be accepted, otherwise why not.
  std::string RefusalOf(int32_t piece, int32_t cell) const;

  // The cell lies on the trail of the piece it is meant for.
  bool IsCellSolved(int32_t cell) const;
  bool IsSolved() const;

  // Why the board cannot be played: no cells or no pieces, two cells at one address, a piece
  // without an id or two with the same one, a cell meant for a piece that does not exist, a trail
  // that is empty, leaves the board, skips a cell or crosses a trail (its own or another's).
  // Empty when it can be played.
  std::string Fault() const;

  // "[row, col]" of the cell.
  std::string Where(int32_t cell) const;
};

}  // namespace Orvane::Puzzle
