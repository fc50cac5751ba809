/*
 * Switches one marker between its drawings and materials; Setup must run first, since ShowSolved
 * falls back to the sprite kept there.
 */
#include "pointclick/map/MapUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Orvane::PointClick {

void MapUnit::Setup() {
  m_rectTransform = GetSceneObject() ? GetSceneObject()->GetRect() : nullptr;
  // Kept once: a second set-up must not take the solved drawing for the first.
  if (m_content && !m_firstSprite) m_firstSprite = m_content->GetSprite();
}

void MapUnit::ShowSolved(bool isSolved) {
  if (!m_content) return;
  // With isSolved true but no solved sprite authored, the first drawing is set again. Calling with
  // false undoes an earlier solved drawing.
  m_content->SetSprite(isSolved && m_solvedSprite ? m_solvedSprite : m_firstSprite);
}

bool MapUnit::IsShowingSolved() const {
  return m_content && m_solvedSprite && m_content->GetSprite() == m_solvedSprite;
}

void MapUnit::SetEnable(bool isEnabled, Engine::Material grayscale) {
  const Engine::Material material = isEnabled ? Engine::Material::None() : grayscale;
  if (m_content) m_content->SetMaterial(material);
  if (m_stroke) m_stroke->SetMaterial(material);
  if (m_text) m_text->SetMaterial(material);
}

}  // namespace Orvane::PointClick
