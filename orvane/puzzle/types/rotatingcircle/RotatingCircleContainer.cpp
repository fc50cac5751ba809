// A ring's slots and its turn.
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleBoard.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"

namespace Orvane::Puzzle {

// Keeps one ring's units and turns the ring slot by slot. SetupContainer must run first, as it
// gathers the units and fetches m_rect. Turn changes the positions at once and leaves a tween for
// UpdateContainer to play over the following frames, while SetTurns goes straight to a saved
// angle.
void RotatingCircleContainer::SetupContainer() {
  m_rect = GetSceneObject()->GetRect();
  m_tweenRotation.reset();
  m_turns = 0;
  m_units.clear();
  for (RotatingCircleUnit* unit : GetSceneObject()->GetComponents<RotatingCircleUnit>(Engine::Search::All))
    m_units.emplace_back(unit);
}

void RotatingCircleContainer::AddUnit(RotatingCircleUnit& unit) {
  // A unit listed twice would advance two positions per turn and be updated twice per frame.
  if (std::none_of(m_units.begin(), m_units.end(), [&](const auto& u) { return u.Get() == &unit; }))
    m_units.emplace_back(&unit);
}

void RotatingCircleContainer::RemoveUnit(RotatingCircleUnit& unit) {
  std::erase_if(m_units, [&](const Engine::Ref<RotatingCircleUnit>& u) { return u.Get() == &unit; });
}

RotatingCircleUnit* RotatingCircleContainer::UnitAt(int32_t unitIdx) const {
  for (const Engine::Ref<RotatingCircleUnit>& ref : m_units)
    if (RotatingCircleUnit* unit = ref.Get(); unit && unit->UnitIdx == unitIdx) return unit;
  return nullptr;
}

void RotatingCircleContainer::Turn() {
  if (m_isStatic) return;
  const int32_t count = SlotCount();
  if (count == 0) return;
  for (const Engine::Ref<RotatingCircleUnit>& ref : m_units)
    if (RotatingCircleUnit* unit = ref.Get()) unit->AdvanceIndex(count);
  // Wraps to 0 after a full circle, which keeps the count below the slot count as RestoreRecord
  // demands.
  m_turns = (m_turns + 1) % count;
  if (!m_rect) return;
  // From the angle on the circle that the target is reckoned from, so that no turn spins round.
  const float current = m_rect->GetLocalRotation();
  m_tweenRotation = TurnInProgress{SignedAngleDeg(0.0f, current), RingTurnTargetDeg(current, count), 0.0f};
  // With 6 slots, a ring at 270 is rewritten as -90, the same direction, and then runs to -150.
  m_rect->SetLocalRotation(m_tweenRotation->m_from);
}

void RotatingCircleContainer::SetTurns(int32_t turns) {
  m_tweenRotation.reset();
  m_turns = turns;
  const int32_t count = SlotCount();
  // Two turns of 6 slots give -120; five give -300, which is set as 60.
  if (m_rect && count > 0) m_rect->SetLocalRotation(SignedAngleDeg(0.0f, -360.0f * static_cast<float>(turns) / static_cast<float>(count)));
}

void RotatingCircleContainer::UpdateContainer(float dt) {
  for (const Engine::Ref<RotatingCircleUnit>& ref : m_units)
    if (RotatingCircleUnit* unit = ref.Get()) unit->UpdateUnit(dt);
  if (!m_tweenRotation) return;
  TurnInProgress& turn = *m_tweenRotation;
  turn.m_elapsed += dt;
  // Capped at 1, so a long frame ends exactly on m_to.
  const float t = std::min(1.0f, turn.m_elapsed / kTurnDuration);
  if (m_rect) m_rect->SetLocalRotation(turn.m_from + (turn.m_to - turn.m_from) * t);
  if (t >= 1.0f) m_tweenRotation.reset();
}

bool RotatingCircleContainer::HasMovingUnit() const {
  return std::any_of(m_units.begin(), m_units.end(), [](const Engine::Ref<RotatingCircleUnit>& ref) {
    return ref.Get() && ref.Get()->IsMoving();
  });
}

}  // namespace Orvane::Puzzle
