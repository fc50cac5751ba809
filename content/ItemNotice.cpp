/*
 * Answers the inventory's wrong-item events with a log line and a sound. StartSubGameController
 * has to run first: it finds the sound manager and signs this object up with the inventory, which
 * then calls OnWrongInventory. Log, sound manager and inventory are each checked for null, so one
 * that is absent does not silence the others' part.
 */
#include "content/ItemNotice.h"

#include "content/LocalizedText.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryLog.h"

namespace Quenby::Brackmere {

void ItemNotice::StartSubGameController(Orvane::Core::ISceneStarter& sceneStarter,
                                        Orvane::PointClick::IMainGameController& gameController) {
  if (Orvane::Core::OrvaneEngine* engine = sceneStarter.Engine())
    if (auto* audio = engine->GetSystem<Orvane::Audio::AudioSystem>(true))
      m_sfxManager = audio->GetManager<Orvane::Audio::SfxManager>();
  m_inventory = gameController.GetSubController<Orvane::PointClick::InventoryController>();
  if (m_inventory) m_inventory->AddInventoryListener(this);
}

// The inventory was given a plain pointer to this object, so it has to be taken back before the
// object goes.
void ItemNotice::OnDestroyed() {
  if (m_inventory) m_inventory->RemoveInventoryListener(this);
}

void ItemNotice::OnWrongInventory(const std::string& incorrectNotifId) {
  const std::string& id = incorrectNotifId.empty() ? m_generalNoticeId : incorrectNotifId;
  if (m_log) m_log->ShowLog(LocalizedText(id), true, true);
  if (m_sfxManager) m_sfxManager->PlaySound(m_sound);
}

}  // namespace Quenby::Brackmere
