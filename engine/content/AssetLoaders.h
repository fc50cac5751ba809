// Registers the loaders of every asset type that documents can name by path.
#pragma once

namespace Engine {

class Resources;

// Pictures (".png", ".svg"), fonts (".ttf", ".otf") and templates (".json").
void RegisterAssetLoaders(Resources& resources);

}  // namespace Engine
