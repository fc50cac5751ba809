// The layout pass and the order of root canvases, shared by drawing and hit testing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class World;
class Canvas;

// Root canvases of active root objects, in drawing order: ascending sort order, then root order.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);

// Fits every root canvas to the screen and fills the layout cache (world transform and size) of
// every active object below it, top-down. Drawing and hit tests read those caches.
void LayoutWorld(World& world, Vec2 screenPixels);

}  // namespace Engine
