// One tile of a slide grid: the cell it belongs on, whether it is a gap, and the drag that reports
// it to its puzzle. While its line slides, the puzzle moves it frame by frame through the fields
// below.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/core/GridData.h"
#include "orvane/ui/CGestureHandler.h"
#include "orvane/ui/SwipeEventData.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class ISlideGridProcessor;

class SlideGridUnit : public Engine::Component {
 public:
  // Authored: a gap ends a walk along a line; the cell where the tile belongs.
  bool m_isEmpty = false;
  Core::GridData m_winCondition;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isEmpty", &SlideGridUnit::m_isEmpty);
    f.Field("m_winCondition", &SlideGridUnit::m_winCondition);
  }

  // Keeps the puzzle and makes the tile draggable: the last movement report of a drag is kept
  // and handed to the puzzle when the drag ends. Called by the puzzle when it starts.
  virtual void Setup(ISlideGridProcessor& processor);

  Engine::RectTransform* RTransform() const;
  bool IsPivot() const { return m_isEmpty; }
  // The last movement report of the drag under way (none yet: no movement).
  const UI::SwipeEventData& SwipeData() const { return m_swipeData; }

  // Set by the puzzle while the tile's line slides: the progress, where the tile stood when the
  // slide began, and where it goes.
  bool IsSliding = false;
  float DeltaSlide = 0.0f;
  Engine::Vec2 SlideFromPos;
  Engine::Vec2 NextSlidePos;

 private:
  ISlideGridProcessor* m_processor = nullptr;
  UI::CGestureHandler m_swipeHandler;
  UI::SwipeEventData m_swipeData;
};

}  // namespace Orvane::Puzzle
