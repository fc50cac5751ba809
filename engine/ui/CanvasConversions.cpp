// Screen-to-interface conversions over the canvases' last layout.
#include "engine/ui/CanvasConversions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Vec2 ScreenToViewport(Vec2 screen, Vec2 screenSize) {
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return {};
  return {screen.x / screenSize.x, screen.y / screenSize.y};
}

Vec2 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screen) {
  const Vec2 size = canvas.GetCanvasSize();
  // The canvas covers the screen exactly: its size in pixels is its size in units times its scale.
  const Vec2 viewport = ScreenToViewport(screen, size * canvas.GetScaleFactor());
  // On a 1920x1080 canvas at scale 0.5, the pixel (960, 540) is viewport (1, 1) and gives (960,
  // 540); the pixel (0, 0) gives (-960, -540).
  return viewport.Scaled(size) - size * 0.5f;
}

Vec2 ScreenToRectLocal(const RectTransform& rect, Vec2 screen) { return rect.ScreenToLocal(screen); }

Vec2 ScreenDeltaToCanvas(const Canvas& canvas, Vec2 screenDelta) {
  // Reads the scale on the rectangle now, not the stored scale factor. An axis scaled to zero
  // gives no movement instead of a division by zero.
  const Vec2 scale = canvas.GetSceneObject()->GetRect()->GetLocalScale();
  return {scale.x != 0.0f ? screenDelta.x / scale.x : 0.0f, scale.y != 0.0f ? screenDelta.y / scale.y : 0.0f};
}

Vec2 ScreenDeltaToCanvas(const SceneObject& object, Vec2 screenDelta) {
  const Canvas* canvas = FindRootCanvas(object);
  return canvas ? ScreenDeltaToCanvas(*canvas, screenDelta) : screenDelta;
}

Canvas* FindRootCanvas(const SceneObject& object, bool searchBelowRoot) {
  // The climb ends at the topmost object, which may be the starting one. A canvas partway up is
  // passed over unless the search below the root finds it first.
  const SceneObject* root = &object;
  while (root->GetParent()) root = root->GetParent();
  if (Canvas* canvas = root->GetComponent<Canvas>()) return canvas;
  return searchBelowRoot ? root->GetComponentInChildren<Canvas>() : nullptr;
}

bool GroupsAreInteractable(const SceneObject& object) {
  // One refusing group at any level decides the result, so a nested group that accepts input
  // cannot override it. Destroyed or disabled groups are skipped, and with no groups the answer is
  // true.
  for (const SceneObject* o = &object; o; o = o->GetParent())
    for (const auto& c : o->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
        if (!group->IsDestroyed() && group->IsEnabled() && !group->m_interactable) return false;
  return true;
}

}  // namespace Engine
