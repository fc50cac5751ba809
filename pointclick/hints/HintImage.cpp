// A hint picture is shown and hidden by switching its object on and off.
#include "pointclick/hints/HintImage.h"

#include "engine/core/SceneObject.h"

namespace Orvane::PointClick {

bool HintImage::Visible() const { return GetSceneObject() && GetSceneObject()->IsActiveSelf(); }

void HintImage::SetVisible(bool visible) {
  if (GetSceneObject()) GetSceneObject()->SetActive(visible);
}

}  // namespace Orvane::PointClick
