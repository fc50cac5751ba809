/*
 * Ties file extensions to the functions that load them: pictures and fonts go through their type's
 * LoadFile, and templates add a loader of their own.
 */
#include "engine/content/AssetLoaders.h"

#include "engine/content/Document.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Engine {

void RegisterAssetLoaders(Resources& resources) {
  resources.RegisterLoader<Sprite>({".svg", ".png"}, [](const std::string& path) { return Sprite::LoadFile(path); });
  resources.RegisterLoader<Font>({".ttf", ".otf"}, [](const std::string& path) { return Font::LoadFile(path); });
  RegisterTemplateLoader(resources);
}

}  // namespace Engine
