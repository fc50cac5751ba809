// The weights puzzle's pegs and disks: their rectangles and drags.
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/hanoi/HanoiStack.h"
#include "orvane/puzzle/types/hanoi/HanoiUnit.h"
#include "orvane/puzzle/types/hanoi/PuzzleHanoi.h"

namespace Orvane::Puzzle {

// Ties pegs and disks to their scene rectangles and passes drag events on to the puzzle. A
// released disk asks PuzzleHanoi::Process where to land, and the end of an accepted glide reaches
// OnLanded.
void HanoiStack::SetupStack() {
  m_stack.clear();
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  // With the position at the rectangle's centre, y 100 and height 60 give a base at y 70.
  m_firstStackPos = rect ? rect->GetAnchoredPosition() - Engine::Vec2(0.0f, rect->GetSize().y * 0.5f) : Engine::Vec2();
}

Engine::Vec2 HanoiStack::Position() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? rect->GetAnchoredPosition() : Engine::Vec2();
}

void HanoiUnit::SetupUnit(PuzzleHanoi& processor, int32_t index) {
  m_index = index;
  CanDrag = true;
  CurStack = nullptr;
  StackedPos = Position();
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  // The callbacks go through a Ref and test Get() on each call, so a puzzle that is gone leads to
  // a refused drop rather than a dangling access.
  Engine::Ref<PuzzleHanoi> owner(&processor);
  m_drag->SetOnRelease([this, owner](Engine::Vec2 dropped) -> std::optional<Engine::Vec2> {
    PuzzleHanoi* puzzle = owner.Get();
    return puzzle ? puzzle->Process(*this, dropped) : std::nullopt;
  });
  m_drag->SetOnSettled([owner](Engine::Vec2, bool accepted) {
    // Settling is also reported for refused drops, which must not count as a landing.
    if (PuzzleHanoi* puzzle = owner.Get(); puzzle && accepted) puzzle->OnLanded();
  });
}

float HanoiUnit::Height() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? rect->GetSize().y : 0.0f;
}

Engine::Vec2 HanoiUnit::Position() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? rect->GetAnchoredPosition() : Engine::Vec2();
}

void HanoiUnit::PlaceAt(Engine::Vec2 position) {
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) rect->SetAnchoredPosition(position);
  StackedPos = position;
}

}  // namespace Orvane::Puzzle
