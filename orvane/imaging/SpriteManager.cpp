// Building and reading the picture look-up.
#include "orvane/imaging/SpriteManager.h"

#include "engine/core/Log.h"

namespace Orvane::Imaging {

void SpriteManager::InitSystem(Core::OrvaneEngine&) {
  // Emptied first so that a repeated init rebuilds the map instead of reporting every id as a
  // duplicate.
  m_spriteCollections.clear();
  for (const Core::SpriteData& entry : m_sprites) {
    // emplace leaves an existing entry untouched and returns false in second, which is how a
    // repeated id is noticed.
    if (!m_spriteCollections.emplace(entry.m_id, entry.m_sprite).second)
      Engine::Log::Error("SpriteManager: the sprite id '" + entry.m_id + "' is given again; the first entry is kept");
  }
}

std::shared_ptr<Engine::Sprite> SpriteManager::GetSpriteById(const std::string& id) const {
  const auto it = m_spriteCollections.find(id);
  return it == m_spriteCollections.end() ? nullptr : it->second;
}

}  // namespace Orvane::Imaging
