/*
 * Finds one scale that fits a rectangle and its margin into the parent and sets it on both axes,
 * keeping the proportions. The component registers itself on its object's rectangle when created
 * and withdraws when destroyed.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float ScaleToFit::ScaleFor(Vec2 size, Vec2 parentSize) const {
  float scale = m_maxScale;
  const Vec2 needed = size + m_margin;
  // An axis that needs no room is skipped, which also avoids dividing by zero. A needed 400 x 300
  // in 200 x 300 gives min(1, 0.5, 1) = 0.5.
  if (needed.x > 0.0f) scale = std::min(scale, parentSize.x / needed.x);
  if (needed.y > 0.0f) scale = std::min(scale, parentSize.y / needed.y);
  return std::max(scale, 0.0f);
}

void ScaleToFit::Apply(RectTransform& rect, Vec2 parentSize) const {
  const float scale = ScaleFor(rect.SizeIn(parentSize), parentSize);
  rect.SetLocalScale({scale, scale});
}

void ScaleToFit::OnCreated() { GetSceneObject()->GetRect()->m_scaleToFit = this; }

void ScaleToFit::OnDestroyed() {
  RectTransform* rect = GetSceneObject()->GetRect();
  // Cleared only if still ours, so another component registered since then stays in place.
  if (rect->m_scaleToFit == this) rect->m_scaleToFit = nullptr;
}

}  // namespace Engine
