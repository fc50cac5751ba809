#include "pointclick/map/MapUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Orvane::PointClick {

void MapUnit::Setup() { m_rectTransform = GetSceneObject() ? GetSceneObject()->GetRect() : nullptr; }

void MapUnit::SetEnable(bool isEnabled, Engine::Material grayscale) {
  const Engine::Material material = isEnabled ? Engine::Material::None() : grayscale;
  if (m_content) m_content->SetMaterial(material);
  if (m_stroke) m_stroke->SetMaterial(material);
  if (m_text) m_text->SetMaterial(material);
}

}  // namespace Orvane::PointClick
