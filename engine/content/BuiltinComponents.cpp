// The engine's component types by document name; one line per type.
#include "engine/content/BuiltinComponents.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void RegisterBuiltinComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
}

}  // namespace Engine
