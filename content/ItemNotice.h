// Says so when the player tries an item where it does not fit: the object's own notice, or a
// general one when it names none, in the bar's notice line, with the wrong-item sound.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "pointclick/game/ISubGameController.h"
#include "pointclick/inventory/IInventoryListener.h"
#include "pointclick/inventory/InventoryLog.h"

namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::PointClick {
class InventoryController;
}  // namespace Orvane::PointClick

namespace Quenby::Brackmere {

class ItemNotice : public Engine::Component,
                   public Orvane::PointClick::ISubGameController,
                   public Orvane::PointClick::IInventoryListener {
 public:
  Orvane::PointClick::InventoryLog* m_log = nullptr;
  std::string m_generalNoticeId = "wrong_item_general";
  Orvane::Audio::SfxData m_sound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_log", &ItemNotice::m_log);
    f.Field("m_generalNoticeId", &ItemNotice::m_generalNoticeId);
    f.Field("m_sound", &ItemNotice::m_sound);
  }

  void StartSubGameController(Orvane::Core::ISceneStarter& sceneStarter,
                              Orvane::PointClick::IMainGameController& gameController) override;
  void UpdateSubGameController(float) override {}
  void OnDestroyed() override;

  void OnAddInventory(const Orvane::PointClick::AddInventoryEvent&) override {}
  void OnWrongInventory(const std::string& incorrectNotifId) override;

 private:
  Engine::Ref<Orvane::PointClick::InventoryController> m_inventory;
  Orvane::Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Quenby::Brackmere
