// A slot's set-up, its tap, its move into another ring and its solved test.
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"
#include "orvane/tween/CTweenMove.h"

namespace Orvane::Puzzle {

// Holds one slot's ring, position and running move, and keeps them in step as the slot changes
// rings. A tap goes to the puzzle, which may exchange two slots through their swap data; each then
// leaves its old ring, joins the new one and slides to its place as UpdateUnit is called. PlaceIn
// makes the same change at once, with no slide.
RotatingCircleUnit::RotatingCircleUnit() = default;
RotatingCircleUnit::~RotatingCircleUnit() = default;

void RotatingCircleUnit::SetupUnit(PuzzleRotatingCircle& processor, RotatingCircleContainer& parent, int32_t containerIdx) {
  m_processor.Reset(&processor);
  m_parent.Reset(&parent);
  ContainerIdx = containerIdx;
  UnitIdx = m_startIndex;
  IsEmpty = m_isEmpty;
  m_swapTween.reset();
  // Once per slot: the object's trigger keeps the first tap entry it is given.
  if (m_gestureHandler.EventTrigger()) return;
  m_gestureHandler = UI::CGestureHandler(GetSceneObject());
  m_gestureHandler.SetTappable();
  m_gestureHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void RotatingCircleUnit::OnTap() {
  if (IsEmpty) return;
  if (PuzzleRotatingCircle* processor = m_processor.Get()) processor->Process(this);
}

void RotatingCircleUnit::UpdateUnit(float dt) {
  // Dropping the finished move is what makes IsMoving false and lets HasSolved answer true again.
  if (m_swapTween && !m_swapTween->UpdateTween(dt)) m_swapTween.reset();
}

void RotatingCircleUnit::AdvanceIndex(int32_t slotCount) {
  // In a ring of 4, position 3 goes to 0. The guard keeps an empty ring from dividing by zero.
  if (slotCount > 0) UnitIdx = (UnitIdx + 1) % slotCount;
}

void RotatingCircleUnit::PlaceIn(RotatingCircleContainer& ring, int32_t containerIdx, int32_t unitIdx, Engine::Vec2 pos) {
  // A move still running would pull the slot away from `pos` at the next update.
  m_swapTween.reset();
  if (RotatingCircleContainer* from = m_parent.Get()) from->RemoveUnit(*this);
  m_parent.Reset(&ring);
  ContainerIdx = containerIdx;
  UnitIdx = unitIdx;
  if (GetSceneObject()->GetParent() != ring.GetSceneObject()) GetSceneObject()->SetParent(ring.GetSceneObject());
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) {
    rect->SetAnchoredPosition(pos);
    // Upright relative to the ring, however far the ring itself has turned.
    rect->SetLocalRotation(0.0f);
  }
  ring.AddUnit(*this);
}

RotatingContainerSwapData RotatingCircleUnit::GetSwapData() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return {m_parent.Get(), rect ? rect->GetAnchoredPosition() : Engine::Vec2{}, ContainerIdx};
}

void RotatingCircleUnit::SetSwapData(RotatingContainerSwapData data) {
  // Must come before m_parent changes, since that is how the old ring is found. For an exchange,
  // read both slots' swap data before setting either.
  if (RotatingCircleContainer* from = m_parent.Get()) from->RemoveUnit(*this);
  m_parent.Reset(data.m_container);
  ContainerIdx = data.m_containerIdx;
  if (!data.m_container) return;
  GetSceneObject()->SetParent(data.m_container->GetSceneObject(), true);
  m_swapTween = std::make_unique<Tween::CTweenMove>(GetSceneObject(), data.m_pos, kMoveDuration, Tween::Easing::Linear,
                                                   Tween::TargetType::Rect);
  m_swapTween->Play();
  // Joins the new ring as the move starts, not when it ends, so the ring's list and ContainerIdx
  // agree throughout.
  data.m_container->AddUnit(*this);
}

bool RotatingCircleUnit::HasSolved() const {
  // ContainerIdx already names the new ring while the token is sliding; without this test the slot
  // would count as solved before it arrives.
  if (IsMoving()) return false;
  return IsEmpty || ContainerIdx == m_correctContainerIndex;
}

void RotatingCircleUnit::ForceSolve() { ContainerIdx = m_correctContainerIndex; }

}  // namespace Orvane::Puzzle
