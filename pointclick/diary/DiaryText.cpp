// The label of a diary text.
#include "pointclick/diary/DiaryText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace Orvane::PointClick {

void DiaryText::SetText(const std::string& text) {
  if (auto* label = GetSceneObject()->GetComponent<Engine::Label>()) label->SetText(text);
}

}  // namespace Orvane::PointClick
