// The draggable strip: screen drags converted into canvas units and clamped to the limits.
#include "orvane/ui/UIScrollable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/MathExtensions.h"

namespace Orvane::UI {

void UIScrollable::OnStart() {
  Engine::SceneObject* obj = GetSceneObject();
  m_ownRect = obj->GetRect();
  m_rootTransform = obj->GetRoot()->GetRect();
  if (!m_reference) Engine::Log::Error("UIScrollable on " + obj->GetPath() + " has no m_reference; it does not scroll");

  m_swipeHandler = CGestureHandler(obj);
  m_swipeHandler.SetDraggable();
  // The handler is a member, so these callbacks go silent with this component.
  m_swipeHandler.OnStartSwipeListeners().push_back([this](const SwipeEventData& ev) { OnStartSwipe(ev); });
  m_swipeHandler.OnSwipingListeners().push_back([this](const SwipeEventData& ev) { OnSwiping(ev); });
  m_swipeHandler.OnEndSwipeListeners().push_back([this](const SwipeEventData& ev) { OnEndSwipe(ev); });
}

void UIScrollable::OnUpdate(float) {
  if (!m_reference || !m_rootTransform) return;
  const float rootWidth = m_rootTransform->GetSize().x;
  if (Core::MathExtensions::Approximately(rootWidth, m_rootWidth)) return;
  m_rootWidth = rootWidth;
  const float h = std::fabs(m_reference->GetSize().x - rootWidth) * 0.5f;
  const float referenceX = m_reference->GetAnchoredPosition().x;
  m_left = h - referenceX;
  m_right = h + referenceX;
  m_ownRect->SetAnchoredX(m_left);
}

void UIScrollable::OnStartSwipe(const SwipeEventData&) { m_inertiaPoint.reset(); }

void UIScrollable::OnSwiping(const SwipeEventData& ev) {
  if (!m_reference || !m_rootTransform) return;
  const Engine::Vec2 scale = m_rootTransform->GetLocalScale();
  // A collapsed root gives no canvas units to move by.
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  m_delta = {ev.Delta.x / scale.x, ev.Delta.y / scale.y};
  const float x = std::clamp(m_ownRect->GetAnchoredPosition().x + m_delta.x, -m_right, m_left);
  m_ownRect->SetAnchoredX(x);
}

void UIScrollable::OnEndSwipe(const SwipeEventData&) {}

}  // namespace Orvane::UI
