// The rolling puzzle: building the floor, the stages and the rolls.
#include "orvane/puzzle/types/gridrolling/PuzzleGridRolling.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/gridrolling/GridFloor.h"
#include "orvane/tween/CTweenFade.h"

namespace Orvane::Puzzle {

using Core::GridData;

// Shows a GridRollingBoard in the scene and feeds it the player's rolls. StartVariant validates
// the authored fields, builds the board and the cell lookup, and shows stage 0. OnMove asks the
// board for a path and starts the ball along it, UpdateVariant advances it, and FinishRoll applies
// the same roll to the board once the ball arrives. Until then the board still holds the old
// position. A running roll or fade-in blocks new rolls, so the path shown and the roll applied
// start from the same state.
PuzzleGridRolling::PuzzleGridRolling() = default;
// Defined here rather than in the header, which only forward-declares ITween; destroying the
// unique_ptr needs the complete type.
PuzzleGridRolling::~PuzzleGridRolling() = default;

std::vector<GridFloor*> PuzzleGridRolling::FindFloors() const {
  return m_floorGroup ? m_floorGroup->GetComponents<GridFloor>(Engine::Search::All) : std::vector<GridFloor*>{};
}

std::optional<GridRollingBoard> PuzzleGridRolling::BuildBoard(std::vector<std::string>& errors) const {
  bool playable = true;
  // Faults are collected instead of returning at the first, so one pass reports them all. Lines
  // pushed straight to `errors` are warnings that leave the puzzle playable.
  const auto fault = [&](std::string line) {
    errors.push_back(std::move(line));
    playable = false;
  };
  if (!m_target) fault("m_target names no ball");
  if (!m_floorGroup) fault("m_floorGroup names no parent of the floor cells");
  if (!m_objectGroup) fault("m_objectGroup names no parent of the pieces");
  if (!m_goal) fault("m_goal names no goal marker");
  const size_t cells = FindFloors().size();
  // The count is compared only for a size of at least 1 x 1: a negative side would turn into a
  // huge number in the cast, and PlayableStages reports such sizes itself.
  if (m_floorGroup && m_width.m_row >= 1 && m_width.m_col >= 1 &&
      cells != static_cast<size_t>(m_width.m_row) * static_cast<size_t>(m_width.m_col))
    fault("found " + std::to_string(cells) + " floor cells for a floor of " + std::to_string(m_width.m_row) +
          " x " + std::to_string(m_width.m_col));
  const auto pictures = static_cast<size_t>(std::count_if(m_obstacles.begin(), m_obstacles.end(),
                                                          [](const Engine::Picture* p) { return p != nullptr; }));
  if (pictures != m_obstacles.size())
    errors.push_back(std::to_string(m_obstacles.size() - pictures) + " of the m_obstacles pictures are missing");
  GridRollingBoard::StageCheck check = GridRollingBoard::PlayableStages(m_width, m_stages, pictures);
  errors.insert(errors.end(), check.m_errors.begin(), check.m_errors.end());
  if (!playable || !check.m_playable) return std::nullopt;
  return GridRollingBoard(m_width, std::move(check.m_stages));
}

void PuzzleGridRolling::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_hasSolved = false;
  m_shoulReset = false;
  m_pathwayable.reset();
  m_resetTween.reset();
  m_floors.clear();

  std::vector<std::string> errors;
  std::optional<GridRollingBoard> board = BuildBoard(errors);
  const std::string where = "PuzzleGridRolling " + GetSceneObject()->GetPath() + ": ";
  m_inert = !board;
  if (m_inert) {
    // One line for all that keeps it from playing.
    std::string line;
    for (const std::string& e : errors) line += (line.empty() ? "" : "; ") + e;
    Engine::Log::Error(where + line + "; the puzzle does not play");
    return;
  }
  for (const std::string& e : errors) Engine::Log::Error(where + e);
  // BuildBoard limited each stage to the number of non-null pictures. Removing the nulls makes the
  // pool exactly that long, so ResetStage can use its entries without checking them and finds one
  // for each obstacle.
  m_obstacles.erase(std::remove(m_obstacles.begin(), m_obstacles.end(), nullptr), m_obstacles.end());
  m_board = std::move(*board);

  const std::vector<GridFloor*> floors = FindFloors();
  const auto across = static_cast<size_t>(m_width.m_row);
  m_floors.assign(across, std::vector<GridFloor*>(static_cast<size_t>(m_width.m_col), nullptr));
  for (size_t i = 0; i < floors.size(); ++i) {
    floors[i]->Setup();
    // Cells are listed line by line, so the remainder is the position across and the quotient the
    // line down: with 7 across, cell 9 goes to m_floors[2][1].
    m_floors[i % across][i / across] = floors[i];
  }
  m_curStage = 0;
  ResetStage();
}

GridFloor* PuzzleGridRolling::FloorAt(GridData cell) const {
  // The checks also cover an inert puzzle, whose m_floors is empty, so every cell gives null
  // there.
  if (cell.m_row < 0 || cell.m_col < 0 || static_cast<size_t>(cell.m_row) >= m_floors.size()) return nullptr;
  const std::vector<GridFloor*>& line = m_floors[static_cast<size_t>(cell.m_row)];
  return static_cast<size_t>(cell.m_col) < line.size() ? line[static_cast<size_t>(cell.m_col)] : nullptr;
}

void PuzzleGridRolling::ResetStage() {
  m_board.StartStage(m_curStage);
  const GridRollingStage* stage = m_board.CurrentStage();
  if (!stage) return;
  m_cur = stage->m_initial;
  // FloorAt is used without a null check here and below: BuildBoard has matched the cell count to
  // the size, and PlayableStages has kept only stages whose cells lie on the floor.
  PlaceBall(FloorAt(m_cur)->Pos());
  for (std::vector<GridFloor*>& line : m_floors)
    for (GridFloor* floor : line) floor->IsOccupied = false;
  const auto put = [](Engine::Picture* picture, GridFloor* floor) {
    picture->GetSceneObject()->SetActive(true);
    if (Engine::RectTransform* rect = picture->GetSceneObject()->GetRect()) rect->SetWorldPosition(floor->Pos());
    floor->IsOccupied = true;
  };
  // With 4 pictures and 2 obstacles, pictures 0 and 1 are placed and 2 and 3 hidden. A later stage
  // may need a hidden one again, which is why `put` activates it.
  for (size_t i = 0; i < m_obstacles.size(); ++i) {
    if (i < stage->m_obstacles.size()) put(m_obstacles[i], FloorAt(stage->m_obstacles[i]));
    else m_obstacles[i]->GetSceneObject()->SetActive(false);
  }
  put(m_goal, FloorAt(stage->m_goal));

  // The pieces of the new stage fade in from nothing.
  auto fade = std::make_unique<Tween::CTweenFade>(m_objectGroup, 1.0f, m_resetDuration, Tween::TargetType::Group, true);
  fade->Play();
  // While this is set OnMove ignores input; UpdateVariant clears it when the fade ends.
  m_resetTween = std::move(fade);
}

void PuzzleGridRolling::OnMove(int32_t deltaRow, int32_t deltaCol) {
  if (m_inert || m_hasSolved || !m_puzzleable || !m_puzzleable->CanPlay() || m_pathwayable || m_resetTween) return;
  const GridRollingBoard::Roll roll{deltaRow, deltaCol};
  const GridRollingBoard::RollPath path = m_board.PathOf(roll);
  m_shoulReset = path.m_end == GridRollingBoard::RollEnd::OffFloor;
  if (!path.Rolls()) {
    // Nothing rolls: the move is ignored, and an edge it met must not restart the stage at the end
    // of the next roll.
    m_shoulReset = false;
    return;
  }
  // m_cur already names the destination while the ball is still on its way. For a fall that is the
  // last cell on the floor, until ResetStage puts it back to the start.
  m_cur = path.m_cells.back();
  std::vector<Engine::Vec2> points;
  for (GridData cell : path.m_cells) points.push_back(FloorAt(cell)->Pos());
  m_pathwayable.emplace(points, m_rollDuration);
  m_roll = roll;
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_rollSound.m_sfxName.empty()) sfx->PlaySound(m_rollSound);
}

void PuzzleGridRolling::UpdateVariant(float dt) {
  if (m_inert) return;
  if (m_pathwayable) {
    const bool underWay = m_pathwayable->Moving(dt, false);
    // The ball is placed before FinishRoll because that may start a stage and move it to a new
    // start, which a later placement would overwrite.
    PlaceBall(m_pathwayable->Cur);
    if (!underWay) {
      m_pathwayable.reset();
      FinishRoll();
    }
  }
  // Runs after the roll, so a fade-in begun by FinishRoll gets its first tick in this same update.
  if (m_resetTween && !m_resetTween->UpdateTween(dt)) m_resetTween.reset();
}

void PuzzleGridRolling::FinishRoll() {
  // The board has not changed since OnMove, so Apply follows the path that was shown. On a fall it
  // has already restarted the stage, and ResetStage below brings the scene in line.
  const GridRollingBoard::Outcome outcome = m_board.Apply(m_roll);
  if (m_shoulReset) {
    m_shoulReset = false;
    ResetStage();
    return;
  }
  if (outcome == GridRollingBoard::Outcome::NextStage) {
    // Must come before ResetStage, which starts whatever stage m_curStage names and would
    // otherwise put the board back to the finished one.
    m_curStage = m_board.StageIndex();
    ResetStage();
  } else if (outcome == GridRollingBoard::Outcome::Solved) {
    m_curStage = m_board.StageIndex();
    m_hasSolved = true;
  }
}

// Only the flag is set: the board keeps its stage and ball, so Board() may still report an
// unsolved stage. OnMove refuses further rolls, but a roll already under way plays out in
// UpdateVariant.
void PuzzleGridRolling::ForceSolve() { m_hasSolved = true; }

void PuzzleGridRolling::PlaceBall(Engine::Vec2 position) {
  if (m_target) m_target->SetWorldPosition(position);
}

}  // namespace Orvane::Puzzle
