// The rolling puzzle: a ball on a floor of cells, rolled by four arrow buttons until the next cell
// holds an obstacle, it comes onto the goal, or it leaves the floor (the stage starts over). Each
// stage has its own start, goal and obstacles; the goal of the last one solves the puzzle. The
// rules live in a GridRollingBoard; this component shows the stages, rolls the ball along the
// cells the board gives and plays the roll sound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/CPathwayable.h"
#include "orvane/core/GridData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/gridrolling/GridRollingBoard.h"
#include "orvane/puzzle/types/gridrolling/GridRollingStage.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Tween {
class ITween;
}

namespace Orvane::Puzzle {

class GridFloor;
class IPuzzleableCore;

class PuzzleGridRolling : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the ball; the floor's size (m_row cells across, m_col down); the parent of the floor
  // cells, listed line by line from the top left; the parent of the ball, obstacles and goal, which
  // fades in at each stage start; the pool of obstacle pictures (a stage shows the first ones it
  // needs); the goal marker; the stages in order; the sound of a roll.
  Engine::RectTransform* m_target = nullptr;
  Core::GridData m_width;
  Engine::SceneObject* m_floorGroup = nullptr;
  Engine::SceneObject* m_objectGroup = nullptr;
  std::vector<Engine::Picture*> m_obstacles;
  Engine::Picture* m_goal = nullptr;
  std::vector<GridRollingStage> m_stages;
  Audio::SfxData m_rollSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_target", &PuzzleGridRolling::m_target);
    f.Field("m_width", &PuzzleGridRolling::m_width);
    f.Field("m_floorGroup", &PuzzleGridRolling::m_floorGroup);
    f.Field("m_objectGroup", &PuzzleGridRolling::m_objectGroup);
    f.Field("m_obstacles", &PuzzleGridRolling::m_obstacles);
    f.Field("m_goal", &PuzzleGridRolling::m_goal);
    f.Field("m_stages", &PuzzleGridRolling::m_stages);
    f.Field("m_rollSound", &PuzzleGridRolling::m_rollSound);
  }

  // Cells per second handed to the roll's path, and the seconds of a stage's fade-in.
  static constexpr float m_rollDuration = 10.0f;
  static constexpr float m_resetDuration = 0.1f;

  PuzzleGridRolling();
  ~PuzzleGridRolling() override;

  // ---- IPuzzleableVariant ----
  // Sets up the floor cells and starts stage 0. A missing ball, group or goal marker, a floor whose
  // cells do not number its size, no stages, or a stage whose start or goal lies off the floor
  // leaves the puzzle inert with one error line; an obstacle off the floor, or one more than the
  // pictures, is left out of its stage with an error line.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Moves the ball along its roll and, at the roll's end, starts the stage over (off the floor),
  // starts the next stage or solves the puzzle (on the goal); ticks the stage's fade-in.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Marks the puzzle solved; nothing moves.
  void ForceSolve() override;

  // Sets the ball rolling by (deltaRow, deltaCol) a cell: ignored while the puzzle cannot be
  // played, while it rolls or while a stage fades in. A roll that moves nothing (an obstacle
  // beside the ball, or the edge of the floor) changes nothing and plays no sound.
  void OnMove(int32_t deltaRow, int32_t deltaCol);
  // The arrow buttons.
  void OnMoveLeft() { OnMove(-1, 0); }
  void OnMoveRight() { OnMove(1, 0); }
  void OnMoveUp() { OnMove(0, -1); }
  void OnMoveDown() { OnMove(0, 1); }

  // The floor and stages as the puzzle plays them, or none when they leave nothing to play; each
  // fault found is one line of `errors`. The puzzle lab reads the authored puzzle through it.
  std::optional<GridRollingBoard> BuildBoard(std::vector<std::string>& errors) const;

  const GridRollingBoard& Board() const { return m_board; }
  Core::GridData Cur() const { return m_cur; }
  int32_t CurStage() const { return m_curStage; }
  bool IsInert() const { return m_inert; }
  bool IsRolling() const { return m_pathwayable.has_value(); }
  bool IsFadingIn() const { return m_resetTween != nullptr; }
  // Null off the floor (or on an inert puzzle).
  GridFloor* FloorAt(Core::GridData cell) const;

 private:
  // The floor cells below m_floorGroup, inactive ones included, in hierarchy order.
  std::vector<GridFloor*> FindFloors() const;
  // Starts the current stage: the ball on its start, its obstacles and goal on their cells, the
  // spare obstacle pictures hidden, and the fade-in.
  void ResetStage();
  // The roll has arrived.
  void FinishRoll();
  void PlaceBall(Engine::Vec2 position);

  std::vector<std::vector<GridFloor*>> m_floors;  // [across][down]
  Core::GridData m_cur;
  std::optional<Core::CPathwayable> m_pathwayable;
  GridRollingBoard::Roll m_roll;  // the roll in progress
  int32_t m_curStage = 0;
  IPuzzleableCore* m_puzzleable = nullptr;
  bool m_shoulReset = false;
  std::unique_ptr<Tween::ITween> m_resetTween;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  GridRollingBoard m_board;
  bool m_inert = true;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
