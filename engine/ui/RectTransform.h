// The rectangle every scene object carries: anchors, pivot, anchored position, size, scale and a
// rotation about the screen axis, placed relative to the parent's rectangle.
//
// Placement: the anchor reference point is the point of the parent's rectangle at
// lerp(anchorMin, anchorMax, pivot); the object's pivot sits at that point plus the anchored
// position. The size is the parent's size times (anchorMax - anchorMin) plus sizeDelta, so equal
// anchors give a fixed size and spread anchors stretch with the parent. World space is screen
// pixels with the origin at the lower-left corner and y growing upwards. Rotations are degrees,
// counter-clockwise.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class GridLayout;
class ScaleToFit;

class RectTransform : public Component {
 public:
  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{0.0f, 0.0f};
  Vec2 m_sizeDelta{100.0f, 100.0f};
  Vec2 m_localScale{1.0f, 1.0f};
  float m_localRotation = 0.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("anchorMin", &RectTransform::m_anchorMin);
    f.Field("anchorMax", &RectTransform::m_anchorMax);
    f.Field("pivot", &RectTransform::m_pivot);
    f.Field("position", &RectTransform::m_anchoredPosition);
    f.Field("size", &RectTransform::m_sizeDelta);
    f.Field("scale", &RectTransform::m_localScale);
    f.Field("rotation", &RectTransform::m_localRotation);
  }

  // ---- anchored position ----
  Vec2 GetAnchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(Vec2 p) { m_anchoredPosition = p; }
  void SetAnchoredX(float x) { m_anchoredPosition.x = x; }
  void SetAnchoredY(float y) { m_anchoredPosition.y = y; }

  // ---- size ----
  // The rectangle's width and height in its own (unscaled) units.
  Vec2 GetSize() const;
  // Sets the size keeping the anchors; the pivot stays where it is.
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, GetSize().y}); }
  void SetHeight(float h) { SetSize({GetSize().x, h}); }
  // The rectangle in its own space, around the pivot.
  Rect GetLocalRect() const;
  // Sets anchors to stretch over the whole parent with no margins.
  void StretchToParent();

  // ---- scale and rotation ----
  Vec2 GetLocalScale() const { return m_localScale; }
  void SetLocalScale(Vec2 s) { m_localScale = s; }
  float GetLocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float degrees) { m_localRotation = degrees; }
  // The rotation on screen, in [0, 360).
  float GetWorldRotation() const;
  void SetWorldRotation(float degrees);

  // ---- placement ----
  // The pivot's position in the parent's space.
  Vec2 GetLocalPosition() const;
  Affine2 GetLocalMatrix() const;
  // From this rectangle's space to screen pixels.
  Affine2 GetWorldMatrix() const;
  // The pivot on screen.
  Vec2 GetWorldPosition() const;
  void SetWorldPosition(Vec2 p);
  // Sets position, rotation and scale so that the rectangle lands on `world` (a transform without
  // shear), under the current parent.
  void SetWorldMatrix(const Affine2& world);
  // Corners on screen: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // A screen point in this rectangle's own space.
  Vec2 ScreenToLocal(Vec2 screen) const;
  // A screen point in the parent's space, where this rectangle's position lies (the screen point
  // itself without a parent rectangle).
  Vec2 ScreenToParent(Vec2 screen) const;
  // True when the screen point lies inside the rectangle, rotation and scale included.
  bool ContainsScreenPoint(Vec2 screen) const;

  RectTransform* GetParentRect() const;

  // ---- per-frame layout cache, filled top-down by the layout pass ----
  void CacheLayout(const Affine2& world, Vec2 size) { m_cachedWorld = world; m_cachedSize = size; }
  const Affine2& CachedWorld() const { return m_cachedWorld; }
  Vec2 CachedSize() const { return m_cachedSize; }
  // The local transform given the parent's size (used by the layout pass).
  Affine2 LocalMatrixIn(Vec2 parentSize, Vec2 parentPivot, bool hasParent) const;
  Vec2 SizeIn(Vec2 parentSize) const { return parentSize.Scaled(m_anchorMax - m_anchorMin) + m_sizeDelta; }

 // The component that places this object's children in the layout pass, if any (a GridLayout
  // sets itself here), so the pass finds it without searching every object.
  GridLayout* m_childLayout = nullptr;
  // The component that scales this object to fit its parent in the layout pass, if any.
  ScaleToFit* m_scaleToFit = nullptr;

 private:
  Affine2 m_cachedWorld;
  Vec2 m_cachedSize;
};

}  // namespace Engine
