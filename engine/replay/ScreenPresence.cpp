// Drawn, on screen and covered, as the renderer would show the frame: the same group alphas and the
// same draw order (root canvases in sort order, each object before its children).
#include "engine/replay/ScreenPresence.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {
namespace {

// The product of the object's enabled groups' alphas (the renderer multiplies them down the tree).
float OwnGroupAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  for (const auto& c : object.Components())
    if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
      if (group->IsEnabled() && !group->IsDestroyed()) alpha *= group->m_alpha;
  return alpha;
}

bool IsOpaquePicture(const SceneObject& object) {
  for (const auto& c : object.Components())
    if (const auto* picture = dynamic_cast<const Picture*>(c.get()))
      if (picture->IsEnabled() && !picture->IsDestroyed() && !picture->DrawsNothing() && picture->GetAlpha() >= 1.0f &&
          picture->GetFillAmount() >= 1.0f)
        return true;
  return false;
}

struct CoverSearch {
  const SceneObject* target;
  Rect area;
  bool passed = false;  // the walk has drawn the target
  const SceneObject* cover = nullptr;
};

void SearchCover(const SceneObject& object, float alpha, CoverSearch& search) {
  if (search.cover || !object.IsActiveSelf() || object.IsDestroyed()) return;
  if (&object == search.target) {
    // What the target draws above itself is part of it.
    search.passed = true;
    return;
  }
  alpha *= OwnGroupAlpha(object);
  if (!(alpha > 0.0f)) return;
  if (search.passed && alpha >= 1.0f && IsOpaquePicture(object) &&
      Area(Intersection(CachedScreenBounds(object), search.area)) > 0.5f * Area(search.area)) {
    search.cover = &object;
    return;
  }
  for (const auto& child : object.Children()) SearchCover(*child, alpha, search);
}

}  // namespace

std::string NotDrawnReason(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return "inactive";
  for (const SceneObject* o = &object; o; o = o->GetParent())
    if (!(OwnGroupAlpha(*o) > 0.0f)) return "alpha 0 on '" + o->GetPath() + "'";
  // The cached transform holds every ancestor's scale.
  if (object.GetRect()->CachedWorld().Determinant() == 0.0f) return "scale 0";
  return "";
}

const Canvas* RootCanvasOf(const SceneObject& object) {
  const Canvas* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->GetParent())
    if (const Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
  if (xMax <= x || yMax <= y) return {};
  return {x, y, xMax - x, yMax - y};
}

Rect LargestOnScreen(const std::vector<Rect>& areas, Vec2 screen) {
  Rect best;
  for (const Rect& area : areas) {
    const Rect part = Intersection(area, {0.0f, 0.0f, screen.x, screen.y});
    if (Area(part) > Area(best)) best = part;
  }
  return best;
}

const SceneObject* OpaqueCoverOver(const World& world, const SceneObject& target, const Rect& area) {
  CoverSearch search{&target, area};
  for (const Canvas* canvas : CanvasesInDrawOrder(world)) SearchCover(*canvas->GetSceneObject(), 1.0f, search);
  return search.cover;
}

}  // namespace Engine
