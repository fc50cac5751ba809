// Helpers on element rectangles: anchored position, size, scale and rotation, rectangle records for
// overlap tests, placement relative to the root canvas, and screen points as anchored positions.
//
// Positions are anchored positions in canvas units; sizes are the rectangle's width and height;
// rotations are degrees counter-clockwise about the screen axis. The rectangle records returned here
// (Engine::Rect) carry the anchored position in x and y, not the lower-left corner: for a centred
// pivot that is the element's centre, which is what RectExt::Intersects expects.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Orvane::Core::ElementRectExt {

// Full Euler angles; only the rotation about the screen axis (z) applies to an element.
struct EulerAngles {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// ---- position ----
Engine::Vec2 Pos(const Engine::RectTransform& rt);
float X(const Engine::RectTransform& rt);
float Y(const Engine::RectTransform& rt);
void SetPos(Engine::RectTransform& rt, Engine::Vec2 pos);
// From a two-float array or list; a shorter one sets only the coordinates it holds.
void SetPos(Engine::RectTransform& rt, std::span<const float> pos);
void SetX(Engine::RectTransform& rt, float x);
void SetY(Engine::RectTransform& rt, float y);
void AddPos(Engine::RectTransform& rt, Engine::Vec2 offset);
void AddPosX(Engine::RectTransform& rt, float delta);
void AddPosY(Engine::RectTransform& rt, float delta);

// ---- size ----
float Width(const Engine::RectTransform& rt);
float Height(const Engine::RectTransform& rt);
// With shouldRound, each side rounded by MathExtensions::Round.
Engine::Vec2 Size(const Engine::RectTransform& rt, bool shouldRound = false);
// Resizes around the pivot: the lower-left corner moves by -(change x pivot), the upper-right by
// +(change x (1 - pivot)), per axis.
void SetSize(Engine::RectTransform& rt, Engine::Vec2 newSize);
// Unless ignorePos, the anchored position becomes the record's x, y; then the size its width, height.
void SetSize(Engine::RectTransform& rt, const Engine::Rect& rect, bool ignorePos);
void SetWidth(Engine::RectTransform& rt, float width);
void SetHeight(Engine::RectTransform& rt, float height);
void DivideSize(Engine::RectTransform& rt, float d);
void MultiplySize(Engine::RectTransform& rt, float m);
// When the larger side exceeds maxSize, both sides shrink in proportion until it equals maxSize.
void SetMaxSize(Engine::RectTransform& rt, float maxSize);

// ---- scale ----
Engine::Vec2 Scale(const Engine::RectTransform& rt);
void SetScale(Engine::RectTransform& rt, Engine::Vec2 scale);
void SetScale(Engine::RectTransform& rt, std::span<const float> scale);
void SetDefaultScale(Engine::RectTransform& rt);

// ---- rotation ----
// The world rotation as the engine reports it, in [0, 360); with shouldRound, to a whole degree with
// halves to even (so 359.6 reads as 360).
float Rotation(const Engine::RectTransform& rt, bool shouldRound = false);
void SetRotation(Engine::RectTransform& rt, float angle);  // world
void SetLocalRotation(Engine::RectTransform& rt, float angle);
void SetRotation(Engine::RectTransform& rt, const EulerAngles& eulerAngles);  // world, about z
// The first value, as a world rotation; nothing for an empty array.
void SetRotation(Engine::RectTransform& rt, std::span<const float> vals);

// ---- rectangle records ----
Engine::Rect Rect(const Engine::RectTransform& rt);
// Rect(rt) moved by offset's anchored position, unless rt is offset itself.
Engine::Rect RectWithOffset(const Engine::RectTransform& rt, const Engine::RectTransform& offset);
// Rect(rt) with the anchored positions of its ancestors added, up to (not including) the root.
Engine::Rect RectAgainstRoot(const Engine::RectTransform& rt);
// The same up to (not including) `other`; an `other` that is not above rt stops at the root.
Engine::Rect RectAgainstOther(const Engine::RectTransform& rt, const Engine::RectTransform& other);
// The world position with the rectangle's size.
Engine::Rect RectWorldPos(const Engine::RectTransform& rt);
bool Intersects(const Engine::RectTransform& rt1, const Engine::RectTransform& rt2);
// As if rt1 stood at `offset`.
bool Intersects(const Engine::RectTransform& rt1, const Engine::RectTransform& rt2, Engine::Vec2 offset);

// ---- screen and root ----
// A screen point as an anchored position measured from the canvas centre: viewport fraction x canvas
// size - half the canvas size.
Engine::Vec2 ScreenToAnchoredPos(const Engine::RectTransform& canvasRt, Engine::Vec2 screenPos);
void SetFromScreenPos(Engine::RectTransform& rt, const Engine::RectTransform& canvasRt, Engine::Vec2 screenPos);
// A screen-space vector divided by the root element's scale, x and y separately (0 on an axis of
// zero scale).
Engine::Vec2 GetScaledPos(const Engine::RectTransform& rt, Engine::Vec2 screenPos);
// Adds GetScaledPos to the anchored position.
void SetScaledPos(Engine::RectTransform& rt, Engine::Vec2 screenPos);
// The root element's anchored position divided by its scale: the canvas centre in canvas units.
Engine::Vec2 CenterRootPoint(const Engine::RectTransform& rt);
// Per axis: offset + m x root centre - m x half the element's size.
Engine::Vec2 AnchoredPosFromRoot(const Engine::RectTransform& rt, Engine::Vec2 anchorMultiplier, Engine::Vec2 offset);
// anchor x size, per axis.
Engine::Vec2 AnchorFromSize(const Engine::RectTransform& rt, Engine::Vec2 anchor);
// Clamps the anchored position per axis.
void Clamp(Engine::RectTransform& rt, Engine::Vec2 min, Engine::Vec2 max);
// Per axis: +1 where rt's anchored position is further right (or up) than other's, otherwise -1.
Engine::Vec2 PivotAgainstOther(const Engine::RectTransform& rt, const Engine::RectTransform& other);
// Whether the element, placed relative to the root (RectAgainstRoot), reaches beyond the root's
// half-width, or (moved up by offsetPos) beyond its half-height.
bool IsOutOfWidth(const Engine::RectTransform& rt);
bool IsOutOfHeight(const Engine::RectTransform& rt, float offsetPos = 0.0f);
// The root's canvas or, when asked and the root has none, the first one below the root; null if none.
Engine::Canvas* GetRootScaler(const Engine::RectTransform& rt, bool shouldFindInChildren = false);
Engine::RectTransform* GetRootScalerRect(const Engine::RectTransform& rt, bool shouldFindInChildren = false);

}  // namespace Orvane::Core::ElementRectExt
