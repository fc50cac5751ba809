// Registers the engine's own component types under their document names.
#pragma once

#include "engine/content/ComponentRegistry.h"

namespace Engine {

// The rectangle is known to every registry already; this adds the rest of the engine's types.
void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace Engine
