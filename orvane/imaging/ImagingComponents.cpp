/*
 * Makes the sprite look-up component available to documents by entering it in the engine's
 * component registry.
 */
#include "orvane/imaging/ImagingComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/imaging/SpriteManager.h"

namespace Orvane::Imaging {

void RegisterImagingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SpriteManager>("SpriteManager");
}

}  // namespace Orvane::Imaging
