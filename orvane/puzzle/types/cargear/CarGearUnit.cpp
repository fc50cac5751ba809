// A gear's set-up and tap.
#include "orvane/puzzle/types/cargear/CarGearUnit.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/cargear/CarGearPuzzle.h"

namespace Orvane::Puzzle {

void CarGearUnit::Setup(CarGearPuzzle& processor, int32_t index) {
  m_processor.Reset(&processor);
  m_index = index;
  // The puzzle and number are stored before this return, so a repeated Setup redirects the
  // existing listener's taps without adding a second one.
  if (m_tapHandler.EventTrigger()) return;
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void CarGearUnit::OnTap() {
  // Without a puzzle, as before Setup, the tap is dropped.
  if (CarGearPuzzle* processor = m_processor.Get()) processor->OnTap(m_handlePosition, m_index);
}

}  // namespace Orvane::Puzzle
