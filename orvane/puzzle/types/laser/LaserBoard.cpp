// The laser board: cell queries, tracing and the retracing that follows a mover's turn.
#include "orvane/puzzle/types/laser/LaserBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Orvane::Puzzle {

namespace {

// Traces each beam cell by cell and stores the steps with the reason it stopped. AddBeam admits
// only beams that lie on the board and gives each a path slot; TraceAll fills those slots and must
// run before the solved test means anything. TurnMover advances one mover and retraces only the
// beams that reach it, from that cell onward. IsArrived and IsSolved read the stored paths and
// trace nothing themselves, so other changes to cells need a fresh TraceAll.
std::string Position(int32_t row, int32_t col) {
  return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

}  // namespace

Direction LaserBoard::GetLaserTo(const MoverState& state, Direction from) {
  for (const DirectionFromTo& entry : state)
    if (entry.m_from == from) return entry.m_to;
  // Up here can mean "no entry" as well as a real exit, so callers need IsMoverBlocker to tell the
  // two apart.
  return Direction::Up;
}

bool LaserBoard::IsMoverBlocker(const MoverState& state, Direction from) {
  return std::none_of(state.begin(), state.end(), [from](const DirectionFromTo& e) { return e.m_from == from; });
}

const LaserBoard::MoverState* LaserBoard::Mover::State() const {
  if (m_current < 0 || static_cast<size_t>(m_current) >= m_states.size()) return nullptr;
  return &m_states[static_cast<size_t>(m_current)];
}

Direction LaserBoard::Mover::GetLaserTo(Direction from) const {
  const MoverState* state = State();
  return state ? LaserBoard::GetLaserTo(*state, from) : Direction::Up;
}

bool LaserBoard::Mover::IsMoverBlocker(Direction from) const {
  const MoverState* state = State();
  // A mover without a current state refuses beams from every side.
  return !state || LaserBoard::IsMoverBlocker(*state, from);
}

bool LaserBoard::Mover::MoveNext() {
  if (m_states.empty()) return false;
  const auto count = static_cast<int32_t>(m_states.size());
  // An index outside the states starts again from the first.
  m_current = m_current >= 0 && m_current < count - 1 ? m_current + 1 : 0;
  return true;
}

bool LaserBoard::Cell::IsBlocked(Direction from) const {
  return m_blocker && std::find(m_blocker->begin(), m_blocker->end(), from) != m_blocker->end();
}

bool LaserBoard::Cell::IsMoverBlocker(Direction from) const { return m_mover && m_mover->IsMoverBlocker(from); }

LaserBoard::LaserBoard(int32_t rows, int32_t cols) {
  if (rows < 1 || cols < 1) return;
  m_rows = rows;
  m_cols = cols;
  // Widened before multiplying so that the product is not computed in 32 bits.
  m_cells.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols));
}

LaserBoard::Cell* LaserBoard::CellAt(int32_t row, int32_t col) {
  return Contains(row, col) ? &m_cells[Offset(row, col)] : nullptr;
}

const LaserBoard::Cell* LaserBoard::CellAt(int32_t row, int32_t col) const {
  return Contains(row, col) ? &m_cells[Offset(row, col)] : nullptr;
}

int32_t LaserBoard::AddBeam(const Beam& beam) {
  const auto index = static_cast<int32_t>(m_beams.size());
  if (!Contains(beam.m_startRow, beam.m_startCol) || !Contains(beam.m_targetRow, beam.m_targetCol)) {
    Engine::Log::Error("LaserBoard: beam " + std::to_string(index) + " starts at " +
                       Position(beam.m_startRow, beam.m_startCol) + " and ends at " +
                       Position(beam.m_targetRow, beam.m_targetCol) + ", outside the " + std::to_string(m_rows) +
                       " x " + std::to_string(m_cols) + " board; the beam is left out");
    return -1;
  }
  m_beams.push_back(beam);
  // m_paths grows together with m_beams, so one index serves both. A rejected beam uses up no
  // index.
  m_paths.emplace_back();
  return index;
}

void LaserBoard::TraceAll() {
  for (size_t i = 0; i < m_beams.size(); ++i) {
    m_paths[i] = BeamPath();
    SetLaserPath(m_beams[i].m_startRow, m_beams[i].m_startCol, m_beams[i].m_startDirection, m_paths[i]);
  }
}

const LaserBoard::BeamPath& LaserBoard::PathOf(size_t beam) const {
  static const BeamPath none;
  return beam < m_paths.size() ? m_paths[beam] : none;
}

// Extends `path` from the given cell, which must lie on the board because it is indexed unchecked.
// Steps already in the path are kept and count towards the revisit test, which lets TurnMover
// continue a shortened path.
void LaserBoard::SetLaserPath(int32_t row, int32_t col, DirectionFromTo dir, BeamPath& path) const {
  for (;;) {
    const Cell& cell = m_cells[Offset(row, col)];
    // A beam never passes a mover twice; this also bounds every path, since between movers a beam
    // only goes straight on.
    if (cell.m_mover && std::any_of(path.m_steps.begin(), path.m_steps.end(),
                                    [&](const Step& s) { return s.m_row == row && s.m_col == col; })) {
      // The cell is not added again, so the path's last step is the one before the return to the
      // mover.
      path.m_stop = StopReason::MoverRevisited;
      return;
    }
    path.m_steps.push_back({row, col, dir});

    // The checks below all end the beam on this cell; their order only picks the reason given.
    if (cell.IsMoverBlocker(dir.m_from)) {
      path.m_stop = StopReason::MoverRefuses;
      return;
    }
    if (IsBounceBack(row, col, dir.m_from)) {
      path.m_stop = StopReason::BounceBack;
      return;
    }
    const int32_t nextRow = row + RowStep(dir.m_to);
    const int32_t nextCol = col + ColStep(dir.m_to);
    // An unknown side steps by 0, 0, so without the IsDirection test the beam could enter its own
    // cell over and over.
    if (!IsDirection(dir.m_to) || !Contains(nextRow, nextCol)) {
      path.m_stop = StopReason::Edge;
      return;
    }
    const Direction entering = Opposite(dir.m_to);
    const Cell& next = m_cells[Offset(nextRow, nextCol)];
    // The blocked cell gets no step; the beam ends on the cell before it.
    if (next.IsBlocked(entering)) {
      path.m_stop = StopReason::Blocked;
      return;
    }
    // Leaving by Right means entering by Left. A cell without a mover keeps Right as the exit,
    // while a mover chooses its own.
    dir = DirectionFromTo(entering, next.m_mover ? next.m_mover->GetLaserTo(entering) : dir.m_to);
    row = nextRow;
    col = nextCol;
  }
}

LaserBoard::TurnResult LaserBoard::TurnMover(int32_t row, int32_t col) {
  TurnResult result;
  Cell* cell = CellAt(row, col);
  if (!cell) {
    Engine::Log::Error("LaserBoard: no cell at " + Position(row, col) + " on the " + std::to_string(m_rows) + " x " +
                       std::to_string(m_cols) + " board; nothing turns");
    return result;
  }
  if (!cell->m_mover || !cell->m_mover->MoveNext()) return result;
  result.m_turned = true;

  for (size_t i = 0; i < m_paths.size(); ++i) {
    BeamPath& path = m_paths[i];
    // The first match is the only one, since a path never holds a mover's cell twice.
    const auto at = std::find_if(path.m_steps.begin(), path.m_steps.end(),
                                 [&](const Step& s) { return s.m_row == row && s.m_col == col; });
    if (at == path.m_steps.end()) continue;
    const Direction from = at->m_dir.m_from;
    const auto position = static_cast<size_t>(at - path.m_steps.begin());
    // The mover's own step has to go too, or SetLaserPath would find it and stop at once as
    // revisited. If the mover is step 2 of a path, steps 0 and 1 stay and tracing resumes at 2.
    path.m_steps.resize(position);
    SetLaserPath(row, col, DirectionFromTo(from, cell->m_mover->GetLaserTo(from)), path);
    result.m_retraced.push_back({static_cast<int32_t>(i), position});
  }
  return result;
}

bool LaserBoard::IsBounceBack(int32_t row, int32_t col, Direction from) const {
  const Cell* cell = CellAt(row, col);
  // The beam bounces back when the mover sends it out by the side it came in.
  return cell && cell->m_mover && cell->m_mover->GetLaserTo(from) == from;
}

bool LaserBoard::IsArrived(size_t beam) const {
  // A path with no steps has not been traced yet and does not count as arrived.
  if (beam >= m_beams.size() || m_paths[beam].m_steps.empty()) return false;
  const Step& last = m_paths[beam].m_steps.back();
  // Only the last step counts: a beam that crosses its target and runs on has not arrived. The
  // reason it stopped plays no part.
  return last.m_row == m_beams[beam].m_targetRow && last.m_col == m_beams[beam].m_targetCol;
}

bool LaserBoard::IsSolved() const {
  for (size_t i = 0; i < m_beams.size(); ++i)
    if (!IsArrived(i)) return false;
  return true;
}

}  // namespace Orvane::Puzzle
