/*
 * Shows or hides a mark through its scene object's active flag, which is also where IsShown reads
 * the state back.
 */
#include "pointclick/map/MapMark.h"

#include "engine/core/SceneObject.h"

namespace Orvane::PointClick {

void MapMark::Show(bool isShown) {
  if (Engine::SceneObject* object = GetSceneObject()) object->SetActive(isShown);
}

bool MapMark::IsShown() const {
  const Engine::SceneObject* object = GetSceneObject();
  return object && object->IsActiveSelf();
}

}  // namespace Orvane::PointClick
