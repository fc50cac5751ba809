// The demonstration button's set-up, looks and tap.
#include "orvane/puzzle/types/cargear/CarGearTrigger.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/cargear/PuzzleCarGear.h"

namespace Orvane::Puzzle {

void CarGearTrigger::Setup(PuzzleCarGear& processor) {
  m_processor.Reset(&processor);
  m_enable = true;
  // The chain is rebuilt on each Setup, ahead of the early return, so a repeated start does not
  // add the same object's tweens twice.
  m_tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_tweener.Add(GetSceneObject(), true);
  // A handler that already has its trigger keeps its single listener, so one tap calls OnTap once
  // however often Setup runs.
  if (m_tapHandler.EventTrigger()) return;
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void CarGearTrigger::SetTweenTriggered(bool triggered) {
  const std::string& id = triggered ? m_triggerTween : m_triggerDoneTween;
  // The other look gives way to this one.
  m_tweener.StopTween(triggered ? m_triggerDoneTween : m_triggerTween);
  m_tweener.PlayExistingTween({id});
}

void CarGearTrigger::OnTap() {
  PuzzleCarGear* processor = m_processor.Get();
  // OnTrigger is asked last because it changes the puzzle; if it refuses, m_enable stays true and
  // a later tap can ask again.
  if (!m_enable || !processor || !processor->OnTrigger()) return;
  m_enable = false;
  SetTweenTriggered(true);
}

}  // namespace Orvane::Puzzle
