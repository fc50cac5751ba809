// A picture under an id, as authored in the sprite look-up.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Orvane::Core {

class SpriteData {
 public:
  std::string m_id;
  std::shared_ptr<Engine::Sprite> m_sprite;

  SpriteData() = default;
  SpriteData(std::string id, std::shared_ptr<Engine::Sprite> sprite) : m_id(std::move(id)), m_sprite(std::move(sprite)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &SpriteData::m_id);
    f.Field("m_sprite", &SpriteData::m_sprite);
  }
};

}  // namespace Orvane::Core
