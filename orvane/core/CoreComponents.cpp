// The core components that documents may name.
#include "orvane/core/CoreComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/core/SceneStarter.h"

namespace Orvane::Core {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  registry.Register<OrvaneEngine>("OrvaneEngine");
  registry.Register<SceneStarter>("SceneStarter");
}

}  // namespace Orvane::Core
