// A place of the token-shifting puzzle.
#include "orvane/puzzle/types/tokenshift/LinearPlace.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Puzzle {

// Keeps the object's rectangle for later reads of its position; before set-up Position looks it up
// each time, and without a rectangle it returns a default Vec2.
void LinearPlace::SetupPlace() { m_rect = GetSceneObject()->GetRect(); }

Engine::Vec2 LinearPlace::Position() const {
  const Engine::RectTransform* rect = m_rect ? m_rect : GetSceneObject()->GetRect();
  return rect ? rect->GetAnchoredPosition() : Engine::Vec2{};
}

}  // namespace Orvane::Puzzle
