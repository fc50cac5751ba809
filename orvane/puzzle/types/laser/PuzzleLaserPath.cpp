// The laser path puzzle: building the board, drawing the beams cell by cell, and the mover taps.
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/laser/LaserPathGrid.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"

namespace Orvane::Puzzle {

// Plays the laser puzzle on top of a LaserBoard, which decides where beams go while this code
// keeps cell paths, counters and sounds in step with it. Starting gathers and checks the cells,
// builds the board and sets the beams drawing. Each beam then advances in a loop: PlayLaserAnim
// asks one cell to draw, and OnLaserCellDone moves the beam's counter on and calls it again. A tap
// turns the mover in its cell and on the board, cuts the affected paths and sends them through the
// same loop. m_lockGame refuses taps until as many beams are done as were started.
void PuzzleLaserPath::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  // Active cells, judged below the puzzle only: the container builds a whole entity inactive before
  // it starts its puzzles.
  m_grids.clear();
  for (LaserPathGrid* grid : GetSceneObject()->GetComponents<LaserPathGrid>(Engine::Search::All)) {
    bool active = true;
    // The walk stops short of the puzzle's own object, so an inactive puzzle or parent above it
    // does not empty the board.
    for (Engine::SceneObject* o = grid->GetSceneObject(); o && o != GetSceneObject(); o = o->GetParent())
      active = active && o->IsActiveSelf();
    if (active) m_grids.push_back(grid);
  }
  m_jaggedGrids.clear();
  m_laserPath.clear();
  m_laserPathCounter.clear();
  m_totalLaserAnimation = 0;
  m_totalLaserAnimationDone = 0;
  m_lockGame = true;

  // Must come before the division by m_totalCol and before any start or target pointer is
  // followed; both rely on what it checks.
  m_inert = !CheckBoard();
  if (m_inert) return;

  const size_t beams = m_gridStarterData.size();
  m_jaggedGrids.assign(static_cast<size_t>(m_totalRow), std::vector<LaserPathGrid*>(static_cast<size_t>(m_totalCol)));
  for (size_t k = 0; k < m_grids.size(); ++k) {
    // Cells fill the board row by row: with 5 columns, cell 7 lands in row 1, column 2.
    const auto row = static_cast<int32_t>(k) / m_totalCol;
    const auto col = static_cast<int32_t>(k) % m_totalCol;
    m_jaggedGrids[static_cast<size_t>(row)][static_cast<size_t>(col)] = m_grids[k];
    m_grids[k]->Setup(*this, static_cast<int32_t>(k), row, col, m_laserMoveTime, beams);
    if (m_grids[k]->m_gridLasers.size() < beams)
      Engine::Log::Error("LaserPathGrid: " + m_grids[k]->GetSceneObject()->GetPath() + ": pictures for " +
                         std::to_string(m_grids[k]->m_gridLasers.size()) + " of the " + std::to_string(beams) +
                         " beams; the others are not shown in this cell");
  }
  // Follows the Setup calls, which hand each cell the row and column that BuildBoard asks back
  // from it.
  BuildBoard();

  for (size_t i = 0; i < beams; ++i) {
    m_laserPath.emplace_back();
    ++m_totalLaserAnimation;
    SetLaserPath(i, 0);
    m_laserPathCounter.push_back(0);
  }
  // A separate loop, so that all beams are counted before any is played. In a single loop, a first
  // beam finishing at once would compare 1 with 1 and unlock the board while others still had to
  // start.
  for (size_t i = 0; i < beams; ++i) PlayLaserAnim(i);
}

// Goes on after a fault so that one run logs them all.
bool PuzzleLaserPath::CheckBoard() const {
  const std::string where = "PuzzleLaserPath: " + GetSceneObject()->GetPath() + ": ";
  bool ok = true;
  if (m_totalRow < 1 || m_totalCol < 1 ||
      m_grids.size() != static_cast<size_t>(m_totalRow) * static_cast<size_t>(m_totalCol)) {
    Engine::Log::Error(where + "found " + std::to_string(m_grids.size()) + " cells for a board of " +
                       std::to_string(m_totalRow) + " x " + std::to_string(m_totalCol) +
                       "; the puzzle does not play");
    ok = false;
  }
  if (m_gridStarterData.empty()) {
    Engine::Log::Error(where + "no beams; the puzzle does not play");
    ok = false;
  }
  // Null fails here, and so does a cell left out of m_grids for being inactive.
  const auto isCell = [this](const LaserPathGrid* grid) {
    return grid && std::find(m_grids.begin(), m_grids.end(), grid) != m_grids.end();
  };
  for (size_t i = 0; i < m_gridStarterData.size(); ++i) {
    const GridStarterData& beam = m_gridStarterData[i];
    if (!isCell(beam.m_gridStarter) || !isCell(beam.m_gridTarget)) {
      Engine::Log::Error(where + "beam " + std::to_string(i) + " has no " +
                         (isCell(beam.m_gridStarter) ? "target" : "start") +
                         " among the board's cells; the puzzle does not play");
      ok = false;
    }
  }
  return ok;
}

void PuzzleLaserPath::BuildBoard() {
  m_board = LaserBoard(m_totalRow, m_totalCol);
  for (LaserPathGrid* grid : m_grids) {
    LaserBoard::Cell& cell = *m_board.CellAt(grid->Row(), grid->Col());
    cell.m_blocker = grid->m_blocker;
    if (grid->Mover()) cell.m_mover = grid->Mover()->ToBoardMover();
  }
  // Added in authored order, so a beam has the same index on the board as in m_gridStarterData.
  for (const GridStarterData& beam : m_gridStarterData) {
    m_board.AddBeam({beam.m_gridStarter->Row(), beam.m_gridStarter->Col(), beam.m_startDirection,
                     beam.m_gridTarget->Row(), beam.m_gridTarget->Col()});
  }
  // Comes last because the paths depend on the blockers, movers and beams set above.
  m_board.TraceAll();
}

// Expects m_laserPath[beam] to hold exactly `from` cells, so that entry k of the path stays the
// cell of step k.
void PuzzleLaserPath::SetLaserPath(size_t beam, size_t from) {
  const std::vector<LaserBoard::Step>& steps = m_board.PathOf(beam).m_steps;
  for (size_t k = from; k < steps.size(); ++k) {
    LaserPathGrid* grid = GridAt(steps[k].m_row, steps[k].m_col);
    grid->AddLaser(beam, steps[k].m_dir);
    m_laserPath[beam].push_back(grid);
  }
}

LaserPathGrid* PuzzleLaserPath::GridAt(int32_t row, int32_t col) const {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_jaggedGrids.size()) return nullptr;
  const std::vector<LaserPathGrid*>& cells = m_jaggedGrids[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : nullptr;
}

void PuzzleLaserPath::UpdateVariant(float dt) {
  // An inert board stopped before its cells had their Setup.
  if (m_inert) return;
  for (LaserPathGrid* grid : m_grids) grid->UpdateGrid(dt);
}

void PuzzleLaserPath::PlayLaserAnim(size_t beam) {
  if (beam >= m_laserPath.size()) return;
  const std::vector<LaserPathGrid*>& path = m_laserPath[beam];
  // The counter is the index of the next cell to draw: a path of 3 cells draws at 0, 1 and 2, and
  // at 3 the beam counts as done.
  if (m_laserPathCounter[beam] < path.size()) {
    path[m_laserPathCounter[beam]]->PlayLaserAnim(beam);
    return;
  }
  ++m_totalLaserAnimationDone;
  if (m_board.IsArrived(beam)) PlaySfx(m_hitTargetSfx);
  if (m_totalLaserAnimation != m_totalLaserAnimationDone) return;

  // Settled: nothing draws any more.
  m_lockGame = false;
  // Both counts restart so that the next tap waits only for the beams it retraces.
  m_totalLaserAnimation = 0;
  m_totalLaserAnimationDone = 0;
  if (m_board.IsSolved()) {
    // Locked again for good, as no drawing is left that would release it.
    m_lockGame = true;
    m_hasSolved = true;
  }
}

void PuzzleLaserPath::OnLaserCellDone(size_t beam) {
  if (beam >= m_laserPathCounter.size()) return;
  ++m_laserPathCounter[beam];
  PlayLaserAnim(beam);
}

void PuzzleLaserPath::OnTap(LaserPathGrid& grid) {
  if (m_inert || m_lockGame || !m_puzzleable || !m_puzzleable->CanPlay()) return;
  LaserPathMover* mover = grid.Mover();
  // MoveNext changes the mover, so it runs only after every other check; when it answers false
  // there is no lock and no sound.
  if (!mover || !mover->MoveNext()) return;
  m_lockGame = true;
  PlaySfx(m_moverTapSfx);

  std::vector<size_t> beams;
  for (const LaserBoard::Retrace& retrace : m_board.TurnMover(grid.Row(), grid.Col()).m_retraced) {
    const auto beam = static_cast<size_t>(retrace.m_beam);
    std::vector<LaserPathGrid*>& path = m_laserPath[beam];
    // Clearing needs the old cells, so it comes before the resize. With 6 cells and m_from 2,
    // cells 2 to 5 are cleared, 0 and 1 keep their drawing, and the counter resumes at 2.
    for (size_t k = retrace.m_from; k < path.size(); ++k) path[k]->ClearLaser(beam);
    m_laserPathCounter[beam] = retrace.m_from;
    path.resize(retrace.m_from);
    ++m_totalLaserAnimation;
    SetLaserPath(beam, retrace.m_from);
    beams.push_back(beam);
  }

  // The redrawing waits for the turn; a mover without a tween for its new state turns at once.
  Engine::Ref<PuzzleLaserPath> self(this);
  // The callback can run after this call has returned, so it holds its own copy of the beam list
  // and checks that the puzzle still exists.
  const bool turning = mover->PlayTurnTween([self, beams] {
    if (PuzzleLaserPath* puzzle = self.Get()) puzzle->OnMoverTurned(beams);
  });
  if (!turning) OnMoverTurned(beams);
}

void PuzzleLaserPath::OnMoverTurned(const std::vector<size_t>& beams) {
  // With no beam to redraw, PlayLaserAnim would never run to release the lock, so it is released
  // here.
  if (beams.empty()) {
    m_lockGame = false;
    return;
  }
  for (size_t beam : beams) PlayLaserAnim(beam);
}

void PuzzleLaserPath::PlaySfx(const std::string& name) {
  if (name.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(Audio::SfxData(name));
}

}  // namespace Orvane::Puzzle
