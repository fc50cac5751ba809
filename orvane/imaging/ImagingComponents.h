// The picture components that documents may name.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Imaging {

void RegisterImagingComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Imaging
