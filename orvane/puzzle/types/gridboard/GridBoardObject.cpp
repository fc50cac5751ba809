// A board object's rectangle and tap.
#include "orvane/puzzle/types/gridboard/GridBoardObject.h"

#include "engine/core/SceneObject.h"

namespace Orvane::Puzzle {

void GridBoardObject::InitGridBoardObject() {
  m_transform = GetSceneObject()->GetRect();
  m_gesture = UI::CGestureHandler(GetSceneObject());
  m_gesture.SetTappable();
  // The listener holds a reference and asks it at each tap instead of capturing a bare `this`, so
  // a tap that finds it empty calls nothing.
  Engine::Ref<GridBoardObject> self(this);
  m_gesture.OnTapListeners() = {[self] {
    if (GridBoardObject* object = self.Get()) object->OnTap();
  }};
}

}  // namespace Orvane::Puzzle
