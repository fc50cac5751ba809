/*
 * Places a rectangle by walking up its parents: the size and local matrix come from the parent's
 * size and pivot, and the world matrix multiplies the local ones up to the root. The getters work
 * from the current fields and not from the layout cache, so a changed ancestor shows in the next
 * call. The setters run the same sums backwards and store anchors-relative values, so their result
 * holds only until the parent changes.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

RectTransform* RectTransform::GetParentRect() const {
  SceneObject* o = GetSceneObject();
  return o && o->GetParent() ? o->GetParent()->GetRect() : nullptr;
}

Vec2 RectTransform::GetSize() const {
  const RectTransform* parent = GetParentRect();
  return parent ? SizeIn(parent->GetSize()) : m_sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
  const RectTransform* parent = GetParentRect();
  const Vec2 parentSize = parent ? parent->GetSize() : Vec2{};
  // The inverse of SizeIn. With a parent 400 wide and anchors at 0.25 and 0.75, the anchors
  // already give 200, so a width of 300 stores 100.
  m_sizeDelta = size - (parent ? parentSize.Scaled(m_anchorMax - m_anchorMin) : Vec2{});
}

Rect RectTransform::GetLocalRect() const {
  const Vec2 size = GetSize();
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// With full anchors and no offset the pivot lands on the same fraction of the parent, so the edges
// meet whatever the pivot is. Scale and rotation are kept.
void RectTransform::StretchToParent() {
  m_anchorMin = {0, 0};
  m_anchorMax = {1, 1};
  m_sizeDelta = {0, 0};
  m_anchoredPosition = {0, 0};
}

Affine2 RectTransform::LocalMatrixIn(Vec2 parentSize, Vec2 parentPivot, bool hasParent) const {
  Vec2 position = m_anchoredPosition;
  if (hasParent) {
    const Vec2 anchor{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                      m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    // The parent's space has its origin at the parent's pivot, hence the subtraction. An anchor of
    // 0 in a parent 400 wide with a centred pivot lies at -200.
    position += (anchor - parentPivot).Scaled(parentSize);
  }
  return Affine2::TRS(position, m_localRotation, m_localScale);
}

Vec2 RectTransform::GetLocalPosition() const {
  const Affine2 m = GetLocalMatrix();
  return {m.tx, m.ty};
}

Affine2 RectTransform::GetLocalMatrix() const {
  const RectTransform* parent = GetParentRect();
  if (!parent) return LocalMatrixIn({}, {}, false);
  return LocalMatrixIn(parent->GetSize(), parent->m_pivot, true);
}

Affine2 RectTransform::GetWorldMatrix() const {
  const RectTransform* parent = GetParentRect();
  // The order matters: a point goes through the local matrix first, then through the parent's.
  return parent ? parent->GetWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
}

Vec2 RectTransform::GetWorldPosition() const {
  const Affine2 m = GetWorldMatrix();
  return {m.tx, m.ty};
}

void RectTransform::SetWorldPosition(Vec2 p) {
  const RectTransform* parent = GetParentRect();
  const Vec2 local = parent ? parent->GetWorldMatrix().Inverse().Apply(p) : p;
  // Adds the difference because the local position also holds the anchor's part. If it is -150
  // with an anchored x of 50, a target of -100 makes the anchored x 100.
  m_anchoredPosition += local - GetLocalPosition();
}

float RectTransform::GetWorldRotation() const {
  float r = std::fmod(GetWorldMatrix().RotationDegrees(), 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative angle can round up to exactly 360,
  // which the next line brings back to 0.
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

void RectTransform::SetWorldRotation(float degrees) {
  const RectTransform* parent = GetParentRect();
  m_localRotation = degrees - (parent ? parent->GetWorldRotation() : 0.0f);
}

void RectTransform::SetWorldMatrix(const Affine2& world) {
  const RectTransform* parent = GetParentRect();
  const Affine2 local = parent ? parent->GetWorldMatrix().Inverse() * world : world;
  m_localRotation = local.RotationDegrees();
  Vec2 scale = local.ScaleFactors();
  if (local.Determinant() < 0) scale.y = -scale.y;  // a mirrored rectangle keeps its mirror on y
  m_localScale = scale;
  // The local position depends on neither rotation nor scale, so the values set above do not
  // disturb this difference.
  m_anchoredPosition += Vec2{local.tx, local.ty} - GetLocalPosition();
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  const Affine2 m = GetWorldMatrix();
  const Rect r = GetLocalRect();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.YMax()}), m.Apply({r.XMax(), r.YMax()}), m.Apply({r.XMax(), r.y})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return GetWorldMatrix().Inverse().Apply(screen); }

Vec2 RectTransform::ScreenToParent(Vec2 screen) const {
  const RectTransform* parent = GetParentRect();
  return parent ? parent->ScreenToLocal(screen) : screen;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  // The point is taken into the rectangle's own space, where the test is against an upright
  // rectangle.
  return GetLocalRect().Contains(ScreenToLocal(screen));
}

}  // namespace Engine
