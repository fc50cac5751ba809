// What a player can see and reach of an object on the screen, read from the layout caches of the
// frame as it stands: the replay's tap and visibility rules are built from these.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class World;
class SceneObject;
class Canvas;

// A fingertip's side in units of the 1920×1080 reference canvas (about 35 pt on the smallest
// landscape phone); on a screen it is this many units in the canvas's own scale.
inline constexpr float kFingertipUnits = 96.0f;

// Why the object is not drawn ("inactive", "alpha 0 on 'PATH'", "scale 0"), or "" when it is.
// A clear picture still counts as drawn: a transparent hit area is meant to be tapped.
std::string NotDrawnReason(const SceneObject& object);

// The canvas with no canvas above the object, whose scale fits it to the screen; null when none.
const Canvas* RootCanvasOf(const SceneObject& object);

// The part of a rectangle inside another; width and height 0 when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline float Area(const Rect& r) { return r.width * r.height; }

// The largest on-screen part among the rectangles, or an empty rectangle when none is on screen.
Rect LargestOnScreen(const std::vector<Rect>& areas, Vec2 screen);

// The first opaque picture drawn after the object (not below it) whose rectangle overlaps more than
// half of `area`, or null. Opaque: a plain or pictured rectangle drawn whole, its colour's alpha and
// every group's alpha above it 1.
const SceneObject* OpaqueCoverOver(const World& world, const SceneObject& target, const Rect& area);

}  // namespace Engine
