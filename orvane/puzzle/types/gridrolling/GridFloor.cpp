// A floor cell of the rolling puzzle.
#include "orvane/puzzle/types/gridrolling/GridFloor.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Puzzle {

void GridFloor::Setup() {
  m_rectTransform = GetSceneObject()->GetRect();
  IsOccupied = false;
}

Engine::Vec2 GridFloor::Pos() const { return m_rectTransform ? m_rectTransform->GetWorldPosition() : Engine::Vec2(); }

}  // namespace Orvane::Puzzle
