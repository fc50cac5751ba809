#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

void LayoutBelow(SceneObject* object, const Affine2& parentWorld, Vec2 parentSize, Vec2 parentPivot) {
  if (const GridLayout* grid = object->GetRect()->m_childLayout; grid && grid->IsEnabled()) grid->Arrange(*object);
  for (const auto& child : object->Children()) {
    if (!child->IsActiveSelf()) continue;
    RectTransform* rect = child->GetRect();
    const Vec2 size = rect->SizeIn(parentSize);
    const Affine2 world = parentWorld * rect->LocalMatrixIn(parentSize, parentPivot, true);
    rect->CacheLayout(world, size);
    LayoutBelow(child.get(), world, size, rect->m_pivot);
  }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (const auto& root : world.Roots()) {
    if (!root->IsActiveSelf() || root->IsDestroyed()) continue;
    if (Canvas* canvas = root->GetComponent<Canvas>()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->m_sortOrder < b->m_sortOrder; });
  return canvases;
}

void LayoutWorld(World& world, Vec2 screenPixels) {
  for (const auto& root : world.Roots()) {
    if (!root->IsActiveSelf()) continue;
    RectTransform* rect = root->GetRect();
    if (Canvas* canvas = root->GetComponent<Canvas>()) canvas->FitToScreen(screenPixels);
    const Vec2 size = rect->m_sizeDelta;
    const Affine2 world = rect->LocalMatrixIn({}, {}, false);
    rect->CacheLayout(world, size);
    LayoutBelow(root.get(), world, size, rect->m_pivot);
  }
}

}  // namespace Engine
