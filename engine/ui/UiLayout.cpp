/*
 * Walks the object tree from the roots down and caches a world transform and size for each active
 * object, a parent before its children, because a child is placed from its parent's matrix, size
 * and pivot. Canvases under a root without one are first placed by that walk like other children,
 * then placed again against the screen, so the second result is the one that stays. The recursive
 * search that finds them also supplies the sorted list of root canvases.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"

namespace Engine {
namespace {

void LayoutBelow(SceneObject* object, const Affine2& parentWorld, Vec2 parentSize, Vec2 parentPivot) {
  // The grid goes first because the loop sizes and places the children from whatever their
  // rectangles hold after it.
  if (const GridLayout* grid = object->GetRect()->m_childLayout; grid && grid->IsEnabled()) grid->Arrange(*object);
  for (const auto& child : object->Children()) {
    if (!child->IsActiveSelf()) continue;
    RectTransform* rect = child->GetRect();
    if (const ScaleToFit* fit = rect->m_scaleToFit; fit && fit->IsEnabled()) fit->Apply(*rect, parentSize);
    const Vec2 size = rect->SizeIn(parentSize);
    const Affine2 world = parentWorld * rect->LocalMatrixIn(parentSize, parentPivot, true);
    rect->CacheLayout(world, size);
    LayoutBelow(child.get(), world, size, rect->m_pivot);
  }
}

// A canvas with no canvas above it is a root canvas, wherever it sits: systems kept under a
// surviving host object bring their own (an alert window over every scene, say).
void CollectRootCanvases(SceneObject* object, std::vector<Canvas*>& out) {
  // An inactive or destroyed object hides its whole subtree from the search, and a canvas ends it,
  // so canvases nested in another are not listed.
  if (!object->IsActiveSelf() || object->IsDestroyed()) return;
  if (Canvas* canvas = object->GetComponent<Canvas>()) {
    out.push_back(canvas);
    return;
  }
  for (const auto& child : object->Children()) CollectRootCanvases(child.get(), out);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (const auto& root : world.Roots()) CollectRootCanvases(root.get(), canvases);
  // Stability keeps tree order among equals: sort orders 1, 0, 1 come out as second, first, third.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->m_sortOrder < b->m_sortOrder; });
  return canvases;
}

void LayoutWorld(World& world, Vec2 screenPixels) {
  std::vector<Canvas*> canvases;
  for (const auto& root : world.Roots()) {
    if (!root->IsActiveSelf()) continue;
    RectTransform* rect = root->GetRect();
    if (Canvas* canvas = root->GetComponent<Canvas>()) canvas->FitToScreen(screenPixels);
    const Vec2 size = rect->m_sizeDelta;
    const Affine2 world = rect->LocalMatrixIn({}, {}, false);
    rect->CacheLayout(world, size);
    LayoutBelow(root.get(), world, size, rect->m_pivot);
    if (root->GetComponent<Canvas>()) continue;
    // Canvases further down are laid out again on their own, fitted to the screen like roots.
    canvases.clear();
    for (const auto& child : root->Children()) CollectRootCanvases(child.get(), canvases);
    for (Canvas* canvas : canvases) {
      SceneObject* object = canvas->GetSceneObject();
      RectTransform* own = object->GetRect();
      // Fitting comes before the matrix and size are read. The parent's matrix is left out, so
      // moving the host object does not move the canvas.
      canvas->FitToScreen(screenPixels);
      const Affine2 placed = own->LocalMatrixIn({}, {}, false);
      own->CacheLayout(placed, own->m_sizeDelta);
      LayoutBelow(object, placed, own->m_sizeDelta, own->m_pivot);
    }
  }
}

}  // namespace Engine
