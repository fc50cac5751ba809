// The point-and-click components that documents may name.
#include "pointclick/PointClickComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "pointclick/PCProgressPersister.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/PCSettingsPersister.h"
#include "pointclick/PCSystem.h"

namespace Orvane::PointClick {

void RegisterPointClickComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PCScenePersister>("PCScenePersister");
  registry.Register<PCProgressPersister>("PCProgressPersister");
  registry.Register<PCSettingsPersister>("PCSettingsPersister");
  registry.Register<PCSystem>("PCSystem");
}

}  // namespace Orvane::PointClick
