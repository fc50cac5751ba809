// Conversions from screen pixels (y up, origin at the lower-left corner) into interface spaces, and
// the look-ups above an object that they need.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class RectTransform;
class SceneObject;

// The screen point as a fraction of the screen: (0, 0) lower-left, (1, 1) upper-right; not clamped.
// A screen without area gives (0, 0).
Vec2 ScreenToViewport(Vec2 screen, Vec2 screenSize);

// The screen point as an anchored position on the canvas measured from its centre, in canvas units:
// viewport fraction x canvas size - half the canvas size (as of the last layout pass).
Vec2 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screen);

// The screen point in a rectangle's own space (around its pivot), rotation and scale included.
Vec2 ScreenToRectLocal(const RectTransform& rect, Vec2 screen);

// A screen movement in the canvas units of the canvas `object` lies on: divided by that canvas
// object's scale, x and y separately. An object without a root canvas keeps the pixels.
Vec2 ScreenDeltaToCanvas(const SceneObject& object, Vec2 screenDelta);
Vec2 ScreenDeltaToCanvas(const Canvas& canvas, Vec2 screenDelta);

// World space is screen pixels, so this is the identity; callers use it to say what they mean.
constexpr Vec2 ScreenToWorld(Vec2 screen) { return screen; }

// The canvas on the root of `object`'s tree. When the root has none and `searchBelowRoot` is set, the
// first canvas below the root in hierarchy order. Null when there is none.
Canvas* FindRootCanvas(const SceneObject& object, bool searchBelowRoot = false);

// False when an enabled group on the object or above it refuses input.
bool GroupsAreInteractable(const SceneObject& object);

}  // namespace Engine
