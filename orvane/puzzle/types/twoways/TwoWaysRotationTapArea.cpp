// The tap area: its tap, its wheels' turns, and the count of those that have stopped.
#include "orvane/puzzle/types/twoways/TwoWaysRotationTapArea.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/twoways/PuzzleTwoWaysRotation.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationUnit.h"

namespace Orvane::Puzzle {

// Carries a tap through the wheels and back. The gesture handler passes the tap to the controller,
// Turn starts the wheels, the per-frame update advances them, and the stops arrive at
// OnRotateDone, which unlocks the controller on the last one. Init has to run first, since without
// a controller a tap does nothing and a stop is only counted.
void TwoWaysRotationTapArea::InitTwoWaysRotationTapArea(PuzzleTwoWaysRotation& controller) {
  m_controller = &controller;
  m_stopCount = 0;
  for (TwoWaysRotationUnit* unit : m_units)
    if (unit) unit->InitTwoWaysRotationUnit();
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  Engine::Ref<TwoWaysRotationTapArea> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    TwoWaysRotationTapArea* area = self.Get();
    if (area && area->m_controller) area->m_controller->OnTap(*area);
  });
}

void TwoWaysRotationTapArea::UpdateTwoWaysRotationTapArea(float dt) {
  for (TwoWaysRotationUnit* unit : m_units)
    if (unit && unit->TapArea() == this) unit->UpdateTwoWaysRotationUnit(dt);
}

void TwoWaysRotationTapArea::Turn() {
  // Unlocking compares for equality, so with three wheels a second turn that began at 3 would
  // count 4 and miss it.
  m_stopCount = 0;
  for (TwoWaysRotationUnit* unit : m_units) unit->RotateClockwise(m_isClockWise, *this);
}

void TwoWaysRotationTapArea::OnRotateDone(TwoWaysRotationUnit& unit) {
  ++m_stopCount;
  if (!m_controller) return;
  m_controller->OnRotateDone(unit);
  if (m_stopCount == static_cast<int32_t>(m_units.size())) m_controller->SetLocked(false);
}

}  // namespace Orvane::Puzzle
