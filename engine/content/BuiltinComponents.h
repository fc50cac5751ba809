// Registers the engine's own component types under their document names, and the engine methods
// that authored bindings may call.
#pragma once

#include "engine/content/ComponentRegistry.h"

namespace Engine {

// The rectangle is known to every registry already; this adds the rest of the engine's types.
void RegisterBuiltinComponents(ComponentRegistry& registry);

class MethodRegistry;
// Label.SetText and AppendText (a string), Slider.SetValue (a float).
void RegisterBuiltinMethods(MethodRegistry& methods);

}  // namespace Engine
