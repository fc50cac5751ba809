// Element rectangle helpers over the engine's RectTransform and canvas conversions.
#include "orvane/core/ElementRectExt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/MathExtensions.h"
#include "orvane/core/RectExt.h"

namespace Orvane::Core::ElementRectExt {

using Engine::RectTransform;
using Engine::Vec2;

namespace {

// Never null: an element without a scene object, or whose root object has no rectangle, counts as
// its own root. Callers therefore dereference the result unchecked.
const RectTransform* RootOf(const RectTransform& rt) {
  Engine::SceneObject* object = rt.GetSceneObject();
  if (!object) return &rt;
  const RectTransform* root = object->GetRoot()->GetRect();
  return root ? root : &rt;
}

// A zero divisor gives 0, so an axis scaled to nothing does not put infinity or NaN into a
// position.
float Divide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

// rt's anchored position plus its ancestors', stopping before `stop` or before the root.
Vec2 PositionAgainst(const RectTransform& rt, const RectTransform* stop) {
  Vec2 pos = rt.GetAnchoredPosition();
  // `stop` is compared with ancestors only, so rt's own position is always included. For rt at
  // (10, 0) in a panel at (100, 0) directly under the root, the sum is (110, 0); with the panel as
  // `stop` it is (10, 0).
  for (const RectTransform* parent = rt.GetParentRect(); parent && parent != stop; parent = parent->GetParentRect()) {
    if (!parent->GetParentRect()) break;  // the root itself is never added
    pos += parent->GetAnchoredPosition();
  }
  return pos;
}

}  // namespace

// ---- position ----

Vec2 Pos(const RectTransform& rt) { return rt.GetAnchoredPosition(); }
float X(const RectTransform& rt) { return rt.GetAnchoredPosition().x; }
float Y(const RectTransform& rt) { return rt.GetAnchoredPosition().y; }
void SetPos(RectTransform& rt, Vec2 pos) { rt.SetAnchoredPosition(pos); }
void SetPos(RectTransform& rt, std::span<const float> pos) {
  // Each axis is written separately, so a missing coordinate keeps its current value and an empty
  // array changes nothing.
  if (pos.size() > 0) rt.SetAnchoredX(pos[0]);
  if (pos.size() > 1) rt.SetAnchoredY(pos[1]);
}
void SetX(RectTransform& rt, float x) { rt.SetAnchoredX(x); }
void SetY(RectTransform& rt, float y) { rt.SetAnchoredY(y); }
void AddPos(RectTransform& rt, Vec2 offset) { rt.SetAnchoredPosition(rt.GetAnchoredPosition() + offset); }
void AddPosX(RectTransform& rt, float delta) { rt.SetAnchoredX(rt.GetAnchoredPosition().x + delta); }
void AddPosY(RectTransform& rt, float delta) { rt.SetAnchoredY(rt.GetAnchoredPosition().y + delta); }

// ---- size ----

float Width(const RectTransform& rt) { return rt.GetSize().x; }
float Height(const RectTransform& rt) { return rt.GetSize().y; }
Vec2 Size(const RectTransform& rt, bool shouldRound) {
  const Vec2 size = rt.GetSize();
  if (!shouldRound) return size;
  return {MathExtensions::Round(size.x), MathExtensions::Round(size.y)};
}
// The engine keeps the pivot in place on a resize, which moves the corners exactly as described.
void SetSize(RectTransform& rt, Vec2 newSize) { rt.SetSize(newSize); }
void SetSize(RectTransform& rt, const Engine::Rect& rect, bool ignorePos) {
  if (!ignorePos) rt.SetAnchoredPosition({rect.x, rect.y});
  rt.SetSize({rect.width, rect.height});
}
void SetWidth(RectTransform& rt, float width) { rt.SetWidth(width); }
void SetHeight(RectTransform& rt, float height) { rt.SetHeight(height); }
void DivideSize(RectTransform& rt, float d) { rt.SetSize(rt.GetSize() / d); }
void MultiplySize(RectTransform& rt, float m) { rt.SetSize(rt.GetSize() * m); }
void SetMaxSize(RectTransform& rt, float maxSize) {
  const Vec2 size = rt.GetSize();
  const float larger = std::max(size.x, size.y);
  // Smaller elements are left alone, never enlarged. For a maxSize of 0 or more, passing this test
  // also means `larger` is positive, so the division below is sound. A 200 x 100 element with
  // maxSize 50 gets the factor 0.25 and becomes 50 x 25.
  if (larger <= maxSize) return;
  rt.SetSize(size * (maxSize / larger));
}

// ---- scale ----

Vec2 Scale(const RectTransform& rt) { return rt.GetLocalScale(); }
void SetScale(RectTransform& rt, Vec2 scale) { rt.SetLocalScale(scale); }
void SetScale(RectTransform& rt, std::span<const float> scale) {
  // Starting from the current scale lets a one-value array change x and keep y.
  Vec2 s = rt.GetLocalScale();
  if (scale.size() > 0) s.x = scale[0];
  if (scale.size() > 1) s.y = scale[1];
  rt.SetLocalScale(s);
}
void SetDefaultScale(RectTransform& rt) { rt.SetLocalScale({1.0f, 1.0f}); }

// ---- rotation ----

float Rotation(const RectTransform& rt, bool shouldRound) {
  const float rotation = rt.GetWorldRotation();
  return shouldRound ? MathExtensions::RoundHalfToEven(rotation) : rotation;
}
void SetRotation(RectTransform& rt, float angle) { rt.SetWorldRotation(angle); }
void SetLocalRotation(RectTransform& rt, float angle) { rt.SetLocalRotation(angle); }
void SetRotation(RectTransform& rt, const EulerAngles& eulerAngles) { rt.SetWorldRotation(eulerAngles.z); }
void SetRotation(RectTransform& rt, std::span<const float> vals) {
  if (!vals.empty()) rt.SetWorldRotation(vals[0]);
}

// ---- rectangle records ----

Engine::Rect Rect(const RectTransform& rt) {
  const Vec2 pos = rt.GetAnchoredPosition();
  const Vec2 size = rt.GetSize();
  return {pos.x, pos.y, size.x, size.y};
}

Engine::Rect RectWithOffset(const RectTransform& rt, const RectTransform& offset) {
  Engine::Rect r = Rect(rt);
  // The test is by address, not by value. Without it, an element offset by itself would count its
  // position twice: x = 30 would read as 60.
  if (&rt == &offset) return r;
  r.x += offset.GetAnchoredPosition().x;
  r.y += offset.GetAnchoredPosition().y;
  return r;
}

// The root serves as the stopping point, so its own position stays out of the sum. When rt is
// itself the root, the record holds its own anchored position.
Engine::Rect RectAgainstRoot(const RectTransform& rt) { return RectAgainstOther(rt, *RootOf(rt)); }

Engine::Rect RectAgainstOther(const RectTransform& rt, const RectTransform& other) {
  Engine::Rect r = Rect(rt);
  // Only x and y are replaced; the size stays the element's own, with no ancestor's scale applied.
  const Vec2 pos = PositionAgainst(rt, &other);
  r.x = pos.x;
  r.y = pos.y;
  return r;
}

Engine::Rect RectWorldPos(const RectTransform& rt) {
  const Vec2 pos = rt.GetWorldPosition();
  const Vec2 size = rt.GetSize();
  return {pos.x, pos.y, size.x, size.y};
}

// Both records hold plain anchored positions without their ancestors', so the test is meaningful
// only for elements measured from the same point, such as siblings with equal anchors.
bool Intersects(const RectTransform& rt1, const RectTransform& rt2) { return RectExt::Intersects(Rect(rt1), Rect(rt2)); }

bool Intersects(const RectTransform& rt1, const RectTransform& rt2, Vec2 offset) {
  Engine::Rect r1 = Rect(rt1);
  // `offset` replaces rt1's position rather than being added to it, so a move can be tested before
  // it is made. The element itself is not changed.
  r1.x = offset.x;
  r1.y = offset.y;
  return RectExt::Intersects(r1, Rect(rt2));
}

// ---- screen and root ----

Vec2 ScreenToAnchoredPos(const RectTransform& canvasRt, Vec2 screenPos) {
  if (const Engine::SceneObject* object = canvasRt.GetSceneObject())
    if (const Engine::Canvas* canvas = object->GetComponent<Engine::Canvas>())
      return Engine::ScreenToCanvasPosition(*canvas, screenPos);
  // A rectangle without a canvas: its size in pixels is its size times its scale.
  const Vec2 size = canvasRt.GetSize();
  // With size 800 x 600 and scale 2, the canvas covers 1600 x 1200 pixels. The screen point (1200,
  // 300) is then the fraction (0.75, 0.25), which gives (600, 150) - (400, 300) = (200, -150).
  const Vec2 viewport = Engine::ScreenToViewport(screenPos, size.Scaled(canvasRt.GetLocalScale()));
  return viewport.Scaled(size) - size * 0.5f;
}

void SetFromScreenPos(RectTransform& rt, const RectTransform& canvasRt, Vec2 screenPos) {
  // The value is measured from the canvas centre, so rt lands on the point only if its anchored
  // position is measured from there too.
  rt.SetAnchoredPosition(ScreenToAnchoredPos(canvasRt, screenPos));
}

Vec2 GetScaledPos(const RectTransform& rt, Vec2 screenPos) {
  // Only the root's scale is used; scales of rt and of elements in between have no part. At root
  // scale 2, a vector of (30, 10) becomes (15, 5).
  const Vec2 scale = RootOf(rt)->GetLocalScale();
  return {Divide(screenPos.x, scale.x), Divide(screenPos.y, scale.y)};
}

// `screenPos` acts as a movement here, not a destination: each call adds to the position left by
// the one before.
void SetScaledPos(RectTransform& rt, Vec2 screenPos) { AddPos(rt, GetScaledPos(rt, screenPos)); }

Vec2 CenterRootPoint(const RectTransform& rt) {
  const RectTransform* root = RootOf(rt);
  const Vec2 pos = root->GetAnchoredPosition();
  const Vec2 scale = root->GetLocalScale();
  // A root at (960, 540) with scale 2 gives (480, 270).
  return {Divide(pos.x, scale.x), Divide(pos.y, scale.y)};
}

Vec2 AnchoredPosFromRoot(const RectTransform& rt, Vec2 anchorMultiplier, Vec2 offset) {
  // A multiplier of 1 or -1 sets a centred-pivot element against the inside of a root edge, and 0
  // leaves just the offset. With root centre (480, 270), size 100 x 50, multiplier (1, -1) and no
  // offset, x is 480 - 50 = 430 and y is -270 + 25 = -245.
  return offset + anchorMultiplier.Scaled(CenterRootPoint(rt)) - anchorMultiplier.Scaled(rt.GetSize() * 0.5f);
}

Vec2 AnchorFromSize(const RectTransform& rt, Vec2 anchor) { return anchor.Scaled(rt.GetSize()); }

void Clamp(RectTransform& rt, Vec2 min, Vec2 max) {
  const Vec2 pos = rt.GetAnchoredPosition();
  rt.SetAnchoredPosition({MathExtensions::Clamp(pos.x, min.x, max.x), MathExtensions::Clamp(pos.y, min.y, max.y)});
}

Vec2 PivotAgainstOther(const RectTransform& rt, const RectTransform& other) {
  const Vec2 a = rt.GetAnchoredPosition();
  const Vec2 b = other.GetAnchoredPosition();
  // Equal coordinates give -1, so neither axis is ever 0. The positions are compared without their
  // ancestors'.
  return {a.x > b.x ? 1.0f : -1.0f, a.y > b.y ? 1.0f : -1.0f};
}

bool IsOutOfWidth(const RectTransform& rt) {
  const Engine::Rect r = RectAgainstRoot(rt);
  // Taking the absolute value checks the left and right edges at once, for positions measured from
  // the root's centre and a centred pivot. In a root 1000 wide, an element 100 wide at x = 460
  // reaches 510 and is out; at 450 it reaches exactly 500 and is still in.
  return std::fabs(r.x) + r.width * 0.5f > RootOf(rt)->GetSize().x * 0.5f;
}

bool IsOutOfHeight(const RectTransform& rt, float offsetPos) {
  const Engine::Rect r = RectAgainstRoot(rt);
  // `offsetPos` is added before the absolute value is taken, so it can bring an element back in as
  // well as push it out. The element is not moved.
  return std::fabs(r.y + offsetPos) + r.height * 0.5f > RootOf(rt)->GetSize().y * 0.5f;
}

Engine::Canvas* GetRootScaler(const RectTransform& rt, bool shouldFindInChildren) {
  const Engine::SceneObject* object = rt.GetSceneObject();
  // An element without a scene object has no hierarchy to search, so it gives null.
  return object ? Engine::FindRootCanvas(*object, shouldFindInChildren) : nullptr;
}

RectTransform* GetRootScalerRect(const RectTransform& rt, bool shouldFindInChildren) {
  Engine::Canvas* canvas = GetRootScaler(rt, shouldFindInChildren);
  // The canvas may be null, so it is tested before its object is reached.
  return canvas ? canvas->GetSceneObject()->GetRect() : nullptr;
}

}  // namespace Orvane::Core::ElementRectExt
