// The triangles a picture is drawn with: its rectangle, or the part of it that a fill amount leaves.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A corner of a triangle: a point in the element's own space and its texture coordinate (u to the
// right, v downwards from the image's top, as textures are stored).
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
};

// How a partly filled picture is cut. Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left (the edge the sweep starts from).
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Triangles (three vertices each) covering the part of `rect` that `amount` (0..1) fills; the whole
// rectangle at 1 or more, nothing at 0 or less or for an empty rectangle.
std::vector<MeshVertex> BuildFilledRect(const Rect& rect, float amount, FillMethod method, int origin, bool clockwise);

}  // namespace Engine
