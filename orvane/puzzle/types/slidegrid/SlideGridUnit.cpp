// A slide grid tile's drag: the movement reports kept, the last one handed on at the end.
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/slidegrid/ISlideGridProcessor.h"

namespace Orvane::Puzzle {

void SlideGridUnit::Setup(ISlideGridProcessor& processor) {
  m_processor = &processor;
  m_swipeData = {};
  // Set up again (the puzzle started once more), the tile keeps listening as it did.
  if (m_swipeHandler.EventTrigger()) return;
  m_swipeHandler = UI::CGestureHandler(GetSceneObject());
  m_swipeHandler.SetDraggable();
  // A report kept from an earlier drag must not steer this one: a drag that ends before its first
  // movement report has no direction.
  m_swipeHandler.OnStartSwipeListeners().push_back([this](const UI::SwipeEventData&) { m_swipeData = {}; });
  m_swipeHandler.OnSwipingListeners().push_back([this](const UI::SwipeEventData& swipe) { m_swipeData = swipe; });
  m_swipeHandler.OnEndSwipeListeners().push_back([this](const UI::SwipeEventData&) {
    if (m_processor) m_processor->ProcessSlide(*this, m_swipeData);
  });
}

Engine::RectTransform* SlideGridUnit::RTransform() const { return GetSceneObject() ? GetSceneObject()->GetRect() : nullptr; }

}  // namespace Orvane::Puzzle
