// The picture look-up by id, built once from authored entries; the inventory finds an item's
// picture here by the item's id.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "orvane/core/ISystem.h"
#include "orvane/core/SpriteData.h"

namespace Orvane::Imaging {

class SpriteManager : public Engine::Component, public Core::ISystem {
 public:
  std::vector<Core::SpriteData> m_sprites;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sprites", &SpriteManager::m_sprites);
  }

  // Puts every entry under its id. An id given again is an authoring error: it is logged and the
  // first entry is kept.
  void InitSystem(Core::OrvaneEngine& gameEngine) override;
  void StartSystem(Core::OrvaneEngine&) override {}
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}

  // The picture under exactly this id, or null.
  std::shared_ptr<Engine::Sprite> GetSpriteById(const std::string& id) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> m_spriteCollections;
};

}  // namespace Orvane::Imaging
