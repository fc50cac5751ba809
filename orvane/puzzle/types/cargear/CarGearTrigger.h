// The gear puzzle's demonstration button: a tap asks the puzzle to show the stage's order with the
// knob, and the button stays pressed (refusing taps) until the showing is over. Its looks are the
// tweens on it and below it: m_triggerTween when pressed, m_triggerDoneTween when a stage is done.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleCarGear;

class CarGearTrigger : public Engine::Component {
 public:
  std::string m_triggerTween = "ontriggered";
  std::string m_triggerDoneTween = "onuntrigger";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_triggerTween", &CarGearTrigger::m_triggerTween);
    f.Field("m_triggerDoneTween", &CarGearTrigger::m_triggerDoneTween);
  }

  // Keeps the puzzle, collects the tweens, makes the button tappable (once) and enables it.
  void Setup(PuzzleCarGear& processor);
  void SetEnabled(bool enabled) { m_enable = enabled; }
  bool IsEnabled() const { return m_enable; }
  // Plays m_triggerTween (true) or m_triggerDoneTween (false).
  void SetTweenTriggered(bool triggered);
  void UpdateTrigger(float dt) { m_tweener.Update(dt); }
  // Ignored while disabled; otherwise the puzzle is asked to show its order, and if it starts to,
  // the button disables itself and plays its pressed look.
  void OnTap();

 private:
  Engine::Ref<PuzzleCarGear> m_processor;
  UI::CGestureHandler m_tapHandler;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
  bool m_enable = false;
};

}  // namespace Orvane::Puzzle
