// The button that opens and closes the bar; its picture shows which way the next tap goes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::PointClick {

class InventoryController;

struct InventoryTriggerSprite {
  std::shared_ptr<Engine::Sprite> m_sprite;
  // Largest side of the picture, in canvas units.
  int32_t m_maxSize = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sprite", &InventoryTriggerSprite::m_sprite);
    f.Field("m_maxSize", &InventoryTriggerSprite::m_maxSize);
  }
};

class InventoryTrigger : public Engine::Component {
 public:
  static constexpr int ClosedSprite = 0;
  static constexpr int OpenSprite = 1;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_image", &InventoryTrigger::m_image);
    f.Field("m_spritesData", &InventoryTrigger::m_spritesData);
  }

  Engine::Picture* m_image = nullptr;
  // Entry 0 for the closed bar, entry 1 for the open bar.
  std::vector<InventoryTriggerSprite> m_spritesData;

  // A tap on its own object toggles the controller's bar.
  void Setup(InventoryController* controller);
  // The tap: toggles and shows the open picture when the bar is now shown, else the closed one.
  void Toggle();
  void Toggle(bool flag) { ChangeSprite(flag ? OpenSprite : ClosedSprite); }
  // Shows entry spriteIdx, at its native size fitted into its m_maxSize; an absent entry is ignored.
  void ChangeSprite(int spriteIdx);

 private:
  InventoryController* m_controller = nullptr;
  UI::CTapHandler m_tapHandler;
};

}  // namespace Orvane::PointClick
