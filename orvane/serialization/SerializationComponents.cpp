// The component names of the persistence frame.
#include "orvane/serialization/SerializationComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/serialization/GamePersisters.h"

namespace Orvane::Serialization {

void RegisterSerializationComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GamePersisters>("GamePersisters");
}

}  // namespace Orvane::Serialization
