// The rules of the laser path puzzle as plain data: a board of cells with blocked sides and movers,
// beams that start on given cells, and their traced paths. It knows nothing of pictures or taps;
// the puzzle's components build one and present what it traces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "orvane/puzzle/types/laser/Direction.h"
#include "orvane/puzzle/types/laser/DirectionFromTo.h"

namespace Orvane::Puzzle {

class LaserBoard {
 public:
  // What one state of a mover does with beams: each entry takes a beam entering by m_from and sends
  // it out by m_to. The first entry for a side wins; a side without an entry is refused.
  using MoverState = std::vector<DirectionFromTo>;

  // The first entry's m_to for `from`; Up when the state has none.
  static Direction GetLaserTo(const MoverState& state, Direction from);
  // True when the state has no entry for `from`.
  static bool IsMoverBlocker(const MoverState& state, Direction from);

  // A piece that redirects beams, turned through its states in cyclic order.
  struct Mover {
    std::vector<MoverState> m_states;
    int32_t m_current = 0;

    // The current state; null when there is none (no states, or an index outside them).
    const MoverState* State() const;
    // A mover without a current state refuses every beam.
    Direction GetLaserTo(Direction from) const;
    bool IsMoverBlocker(Direction from) const;
    // Advances to the next state, wrapping to 0 after the last; false, with nothing changed, when
    // there are no states.
    bool MoveNext();
  };

  struct Cell {
    // Sides by which no beam may enter.
    std::optional<std::vector<Direction>> m_blocker;
    std::optional<Mover> m_mover;

    bool IsBlocked(Direction from) const;
    // False without a mover.
    bool IsMoverBlocker(Direction from) const;
  };

  struct Beam {
    int32_t m_startRow = 0;
    int32_t m_startCol = 0;
    // The sides the beam enters and leaves its start cell by, whatever a mover there says.
    DirectionFromTo m_startDirection;
    int32_t m_targetRow = 0;
    int32_t m_targetCol = 0;
  };

  // One cell of a path and the segment the beam makes there.
  struct Step {
    int32_t m_row = 0;
    int32_t m_col = 0;
    DirectionFromTo m_dir;
    bool operator==(const Step&) const = default;
  };

  // Why a beam ends on its last cell.
  enum class StopReason : int32_t {
    Edge,           // it would leave the board (or leaves by a side that is not one of the four)
    Blocked,        // the next cell blocks the side it would enter by
    MoverRefuses,   // the last cell's mover has no entry for the side it came in by (shows no beam)
    BounceBack,     // the last cell's mover would send it back the way it came (shows no beam)
    MoverRevisited, // it would enter a mover cell it has already passed
  };

  struct BeamPath {
    std::vector<Step> m_steps;
    StopReason m_stop = StopReason::Edge;
  };

  // What a turn changed: the beams that pass the turned mover, each with the position in its path
  // from which the path was traced again (the mover's own position).
  struct Retrace {
    int32_t m_beam = 0;
    size_t m_from = 0;
    bool operator==(const Retrace&) const = default;
  };
  struct TurnResult {
    bool m_turned = false;
    std::vector<Retrace> m_retraced;
  };

  // rows x columns plain cells; a count below 1 gives a board without cells.
  LaserBoard(int32_t rows = 0, int32_t cols = 0);

  int32_t Rows() const { return m_rows; }
  int32_t Cols() const { return m_cols; }
  bool Contains(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
  // Null outside the board.
  Cell* CellAt(int32_t row, int32_t col);
  const Cell* CellAt(int32_t row, int32_t col) const;

  // Adds a beam and gives its index, or -1 (with an error line, nothing added) when its start or
  // target lies outside the board. Its path is empty until traced.
  int32_t AddBeam(const Beam& beam);
  size_t BeamCount() const { return m_beams.size(); }
  // The beam as added; the index must be below BeamCount().
  const Beam& BeamAt(size_t beam) const { return m_beams[beam]; }

  // Traces every beam afresh from its start.
  void TraceAll();
  // The path traced for the beam; empty for an index without a beam.
  const BeamPath& PathOf(size_t beam) const;

  // Turns the mover at (row, col) to its next state and traces again, from the mover on, every
  // beam whose path passes it: entering by the side its path first entered the mover by, leaving
  // by the mover's new answer for that side. Nothing turns on a cell without a mover or with a
  // mover without states; a position outside the board also logs an error line.
  TurnResult TurnMover(int32_t row, int32_t col);

  // True when the mover at (row, col) sends a beam entering by `from` back out by `from`.
  bool IsBounceBack(int32_t row, int32_t col, Direction from) const;
  // The beam's path ends on its target (passing the target on the way does not count).
  bool IsArrived(size_t beam) const;
  // Every beam has arrived.
  bool IsSolved() const;

 private:
  size_t Offset(int32_t row, int32_t col) const { return static_cast<size_t>(row) * m_cols + col; }
  // Extends `path` from (row, col), where the beam makes segment `dir`, to where it stops.
  void SetLaserPath(int32_t row, int32_t col, DirectionFromTo dir, BeamPath& path) const;

  int32_t m_rows = 0;
  int32_t m_cols = 0;
  std::vector<Cell> m_cells;
  std::vector<Beam> m_beams;
  std::vector<BeamPath> m_paths;
};

}  // namespace Orvane::Puzzle
