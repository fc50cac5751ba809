// The map components that documents may name. The map has no buttons of its own: the screen
// switcher opens it.
#include "pointclick/map/MapComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "pointclick/map/MapContainer.h"
#include "pointclick/map/MapController.h"
#include "pointclick/map/MapMark.h"
#include "pointclick/map/MapPersister.h"
#include "pointclick/map/MapUnit.h"
#include "pointclick/map/MapView.h"

namespace Orvane::PointClick {

void RegisterMapComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MapPersister>("MapPersister");
  registry.Register<MapController>("MapController");
  registry.Register<MapView>("MapView");
  registry.Register<MapContainer>("MapContainer");
  registry.Register<MapUnit>("MapUnit");
  registry.Register<MapMark>("MapMark");
}

}  // namespace Orvane::PointClick
