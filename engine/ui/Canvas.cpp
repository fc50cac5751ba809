/*
 * Turns a screen size into one uniform scale and rewrites the root rectangle from it, replacing
 * the anchors, position and rotation it had.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Canvas::ScaleFactorFor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0) return 1.0f;
  const float w = std::log2(screen.x / m_referenceResolution.x);
  const float h = std::log2(screen.y / m_referenceResolution.y);
  const float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
  // Opposite ratios cancel in log space: twice the reference width with half its height gives w =
  // 1 and h = -1, so a match of 0.5 yields 1.
  return std::exp2(w + (h - w) * match);
}

void Canvas::FitToScreen(Vec2 screen) {
  m_scaleFactor = ScaleFactorFor(screen);
  m_canvasSize = screen / m_scaleFactor;
  RectTransform* rect = GetSceneObject()->GetRect();
  rect->m_anchorMin = rect->m_anchorMax = {0.5f, 0.5f};
  rect->m_pivot = {0.5f, 0.5f};
  rect->m_sizeDelta = m_canvasSize;
  rect->m_anchoredPosition = screen * 0.5f;
  rect->m_localScale = {m_scaleFactor, m_scaleFactor};
  rect->m_localRotation = 0.0f;
}

}  // namespace Engine
