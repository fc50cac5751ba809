// The swiping unit's drag routing: the puzzle is asked first, and the finger is measured in the
// target's parent's space so the unit reads the same canvas units at any screen size.
#include "orvane/puzzle/types/swiping/CSwipingUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/swiping/PuzzleSwiping.h"

namespace Orvane::Puzzle {

CSwipingUnit::CSwipingUnit() = default;
CSwipingUnit::~CSwipingUnit() = default;

bool CSwipingUnit::Setup(PuzzleSwiping& processor) {
  m_processor = &processor;
  if (!m_target) {
    Engine::Log::Error("swiping unit " + GetSceneObject()->GetPath() + ": m_target names no element; it takes no drags");
    return false;
  }
  // Set up again (the puzzle started anew), the unit keeps the drag routing it has.
  if (!m_swipeHandler.EventTrigger()) {
    m_swipeHandler = UI::CGestureHandler(m_target->GetSceneObject());
    m_swipeHandler.SetDraggable();
    m_swipeHandler.OnStartSwipeListeners().push_back([this](const UI::SwipeEventData& e) { OnSwipeStart(e); });
    m_swipeHandler.OnSwipingListeners().push_back([this](const UI::SwipeEventData& e) { OnSwipe(e); });
    m_swipeHandler.OnEndSwipeListeners().push_back([this](const UI::SwipeEventData& e) { OnEnd(e); });
  }
  m_nextSwipePos = m_target->GetAnchoredPosition();
  Setup();
  return true;
}

Engine::Vec2 CSwipingUnit::ParentLocal(Engine::Vec2 screen) const {
  return m_target->ScreenToParent(screen);
}

Engine::Vec2 CSwipingUnit::DeltaFromPos(Engine::Vec2 screen) const {
  return ParentLocal(screen) - m_target->GetLocalPosition();
}

float CSwipingUnit::ParentRotation() const {
  const Engine::RectTransform* parent = m_target ? m_target->GetParentRect() : nullptr;
  return parent ? parent->GetWorldRotation() : 0.0f;
}

void CSwipingUnit::OnSwipeStart(const UI::SwipeEventData& e) {
  if (!m_processor || !m_processor->ProcessStartSwipe(*this)) return;
  m_isSwiping = true;
  StartSwipe(DeltaFromPos(e.Pos));
}

void CSwipingUnit::OnSwipe(const UI::SwipeEventData& e) {
  // A drag whose start was refused moves nothing, even once the puzzle can be played again.
  if (!m_isSwiping || !m_processor || !m_processor->ProcessSwiping(*this)) return;
  const Engine::Vec2 last = ParentLocal(e.Pos - e.Delta);
  Swiping(DeltaFromPos(e.Pos), ParentLocal(e.Pos) - last);
}

void CSwipingUnit::OnEnd(const UI::SwipeEventData&) {
  // Refused while the puzzle cannot be played: the unit then stays marked as swiping until the
  // next accepted end.
  if (!m_processor || !m_processor->ProcessEndSwipe(*this)) return;
  m_isSwiping = false;
  EndSwipe();
}

}  // namespace Orvane::Puzzle
