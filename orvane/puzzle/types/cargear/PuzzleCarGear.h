// The gear puzzle with a demonstration button: each stage begins with the button, which makes the
// knob shift through the stage's order by itself (back to neutral first where it stands in a
// gear, a second's pause after each gear with the right-gear sound, then back to neutral); then
// the player repeats the order. Taps are refused until the button was pressed and while the order
// is shown; after it the button can be pressed again to watch it once more, which starts the
// player's attempt over. A finished stage releases the button and loads the next stage.
#pragma once

#include "orvane/puzzle/types/cargear/CarGearPuzzle.h"

namespace Orvane::Puzzle {

class CarGearTrigger;

class PuzzleCarGear : public CarGearPuzzle {
 public:
  static constexpr float kDemonstrationPause = 1.0f;
  static constexpr float kDemonstrationEndPause = 0.05f;

  template <class F>
  static void Describe(F& f) {
    DescribeCommon(f);
  }

  // The button's press: refused while the puzzle cannot be played, is not set up or is solved,
  // and while the knob moves (a shift of the player's or a demonstration under way), so that
  // nothing is left half done. Otherwise the stage starts over and its order is shown.
  bool OnTrigger();

  // Null when the puzzle has no button (it is then played at once, stage after stage).
  CarGearTrigger* Trigger() const { return m_trigger.Get(); }
  bool IsTriggered() const { return m_board.m_triggered; }
  bool IsDemonstrating() const { return m_isHandleMoving && m_demonstrating; }

 protected:
  std::string KindName() const override { return "PuzzleCarGear"; }
  // A button anywhere below the puzzle, inactive ones included (asked before the start too).
  bool HasTrigger() const override;
  void StartPieces() override;
  void UpdatePieces(float dt) override;
  void OnStageDone() override;
  void OnDemonstrationMoveDone() override;
  void OnDemonstrationPauseDone() override;

 private:
  Engine::Ref<CarGearTrigger> m_trigger;
  bool m_demonstrating = false;
};

}  // namespace Orvane::Puzzle
