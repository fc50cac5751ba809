// What both gear puzzles share: a knob in an H-shaped shift gate and a gear spot for each gear. A
// tap on a gear sends the knob along the gate to it, leg by leg at the authored speed; once it is
// there the rules core judges the gear against the stage's order. The variants say what a right
// or wrong gear and a finished stage show, and whether a stage must first be shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/Timer.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/cargear/CarGearBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class CarGearUnit;
class IPuzzleableCore;

// One stage: the gear numbers in the order they must be entered.
struct CorrectGearData {
  std::vector<int32_t> m_gearSequence;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_gearSequence", &CorrectGearData::m_gearSequence);
  }
};

class CarGearPuzzle : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the knob (its position at the start is neutral), its speed in anchored units a
  // second, the stages, and the sounds of a right gear, a wrong one, a knob move and the button.
  Engine::RectTransform* m_handle = nullptr;
  float m_handleMovementSpeedRatio = 800.0f;
  std::vector<CorrectGearData> m_correctGearSequence;
  std::string m_onCorrectSfx;
  std::string m_onWrongSfx;
  std::string m_onHandleMoveSfx;
  std::string m_onPressTriggerSfx;

  template <class F>
  static void DescribeCommon(F& f) {
    f.Field("m_handle", &CarGearPuzzle::m_handle);
    f.Field("m_handleMovementSpeedRatio", &CarGearPuzzle::m_handleMovementSpeedRatio);
    f.Field("m_correctGearSequence", &CarGearPuzzle::m_correctGearSequence);
    f.Field("m_onCorrectSfx", &CarGearPuzzle::m_onCorrectSfx);
    f.Field("m_onWrongSfx", &CarGearPuzzle::m_onWrongSfx);
    f.Field("m_onHandleMoveSfx", &CarGearPuzzle::m_onHandleMoveSfx);
    f.Field("m_onPressTriggerSfx", &CarGearPuzzle::m_onPressTriggerSfx);
  }

  // The board the gears and stages below author, the knob in neutral at the first stage; none,
  // with why, when the knob is missing or the board cannot be played (a gear number that is no
  // gear, an empty stage, no gears).
  std::optional<CarGearBoard> AuthoredBoard(std::string& error) const;

  // ---- IPuzzleableVariant ----
  // Takes the knob's position as neutral, sets up the gears below (hierarchy order, inactive ones
  // included: a gear's number is its place there) and loads the first stage. A board that cannot
  // be played is logged once and the puzzle ignores every tap.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the knob's move, the pause of a demonstration and the variant's looks.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Solved at once; the knob is not moved.
  void ForceSolve() override { m_hasSolved = true; }

  // A tap on a gear: ignored while the puzzle cannot be played, while the knob moves, when the
  // knob already stands in that gear, and for what the rules refuse (a stage not shown yet, a
  // gear that is no gear). Otherwise the knob sets off; the gear is judged when it arrives.
  void OnTap(Engine::Vec2 targetPos, int32_t targetIndex);

  bool IsInert() const { return m_inert; }
  bool IsHandleMoving() const { return m_isHandleMoving; }
  const CarGearBoard& Board() const { return m_board; }
  Engine::Vec2 HandlePosition() const;
  Engine::Vec2 NeutralPosition() const { return m_handleOriginalPos; }
  const std::vector<CarGearUnit*>& Units() const { return m_units; }
  // The gear the knob is going to or went to last (-1: neutral).
  int32_t TargetGear() const { return m_targetGear; }

 protected:
  // The name the error lines give the puzzle.
  virtual std::string KindName() const = 0;
  // Whether the stage must be shown by a button before it is played.
  virtual bool HasTrigger() const { return false; }
  // Collects the variant's own pieces once the board is loaded.
  virtual void StartPieces() {}
  virtual void UpdatePieces(float) {}
  // A right gear was entered (the board has counted it).
  virtual void OnCorrectGear(int32_t) {}
  // A stage was finished and the next one loaded, or a wrong gear started the stage over.
  virtual void OnStageDone() {}
  virtual void OnWrongGear() {}
  // A demonstration's knob move has arrived (the step it ends is m_triggerMoveIndex).
  virtual void OnDemonstrationMoveDone() {}
  // The demonstration's last pause has run out.
  virtual void OnDemonstrationPauseDone() {}

  // Sets the knob off to a gear (-1: neutral) along the gate.
  void StartMove(int32_t targetIndex, bool triggerMove);
  // Plays a sound by name (none for an empty one).
  virtual void PlaySfx(const std::string& name);
  // The error line, written once for each puzzle start.
  void ReportOnce(const std::string& message);

  IPuzzleableCore* m_puzzleable = nullptr;
  CarGearBoard m_board;
  std::vector<CarGearUnit*> m_units;
  std::optional<Core::Timer> m_delayTimer;
  bool m_isHandleMoving = false;
  int32_t m_triggerMoveIndex = 0;
  int32_t m_targetGear = 0;
  bool m_hasSolved = false;
  bool m_inert = true;

 private:
  // Travels `dt` along the remaining legs, linearly, back to back (the time a leg leaves over goes
  // into the next, so a path takes its length over the speed); a leg that takes no time is
  // travelled at once. With none left the move ends.
  void Move(bool triggerMove, float dt);
  void TapMoveDone();

  Engine::Ref<Audio::SfxManager> m_sfxManager;
  // The leg under way: where it began and how long it has run.
  Engine::Vec2 m_legStart;
  float m_legElapsed = 0.0f;
  Engine::Vec2 m_handleOriginalPos;
  std::vector<Engine::Vec2> m_handleMovements;
  bool m_moveIsDemonstration = false;
  // The board as the shift under way will leave it, asked of the rules at the tap.
  std::optional<CarGearBoard> m_pending;
  bool m_reported = false;
  // Neutral has been taken from the knob.
  bool m_started = false;
};

}  // namespace Orvane::Puzzle
