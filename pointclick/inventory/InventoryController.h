// The game scene's inventory: the held items and the rules for adding, selecting, matching and using
// them up; it drives the bar (InventoryView) and tells its listeners about additions and wrong uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "orvane/audio/SfxData.h"
#include "pointclick/game/ISubGameController.h"
#include "pointclick/inventory/ExceptionalNeedInventory.h"
#include "pointclick/inventory/IInventoryListener.h"
#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::Core {
class OrvaneEngine;
}
namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::Imaging {
class SpriteManager;
}
namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class InventoryPersister;
class InventoryView;

class InventoryController : public Engine::Component, public ISubGameController {
 public:
  // Asked before the bar is toggled: true while the scene flow changes place or an entity is busy.
  using BusyCheck = std::function<bool()>;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryView", &InventoryController::m_inventoryView);
    f.Field("m_showSound", &InventoryController::m_showSound);
    f.Field("m_addNoteSound", &InventoryController::m_addNoteSound);
    f.Field("m_onSelectBarSound", &InventoryController::m_onSelectBarSound);
  }

  // The bar; without one the rules still hold, nothing is displayed.
  InventoryView* m_inventoryView = nullptr;
  Audio::SfxData m_showSound;
  Audio::SfxData m_addNoteSound;
  Audio::SfxData m_onSelectBarSound;

  // Fetches the picture registry, the inventory persister (from GamePersisters), the sound-effect
  // manager and the localization system from the host and asks the scene flow whether it is busy,
  // then starts as Start does. Each missing one is logged and left out.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Drops saved items that no item picture names (each with an error line: a record from another
  // version of the game, or a damaged one), sets the view up and shows every saved item (not new).
  // Any collaborator may be missing.
  void Start(InventoryPersister* persister, Imaging::SpriteManager* spriteManager, Audio::SfxManager* sfxManager,
             Locale::LocalizationManager* locManager, BusyCheck isSceneFlowBusy = {});
  void UpdateSubGameController(float dt) override;

  // Adds the records as just picked: false, and nothing added, when one of them is already held
  // (the same record, not merely an equal id). When added, plays `sound`.
  bool AddNewInventories(const std::vector<InventoryUnitData>& datas, const Audio::SfxData& sound);
  // The same with isNewInventory chosen (false when restoring).
  bool AddInventories(const std::vector<InventoryUnitData>& inventoriesData, bool isNewInventory);
  // Uses up one item with this id: removes it, or takes one of its extra lives. Refreshes the bar.
  void RemoveInventory(const std::string& inventoryId);
  // Uses up the selected item and clears the selection.
  void RemoveSelectedInventory();
  // Empties the inventory and the bar.
  void RemoveAll();
  // The candidate equal to the selected item, which is used up unless dontRemoveInventory; empty when
  // nothing is selected (nobody told) or when no candidate matches (listeners get the notice of the
  // last exceptional entry for the selected id, or an empty notice).
  std::string MatchSelectedInventory(const std::vector<std::string>& candidateInventories,
                                     const std::vector<ExceptionalNeedInventory>& exceptionalInventories,
                                     bool dontRemoveInventory);

  // The saved list (empty before Start).
  const std::vector<InventoryUnitData>& Inventories() const;

  // Bound to the trigger: refused (false) while the scene flow is busy; otherwise flips the bar and
  // returns whether it is now shown.
  bool ToggleInventory();
  void ShowInventory(bool flag, bool shouldForce);
  void SetShowing(bool isShowing) { m_isShowing = isShowing; }
  bool IsShowing() const { return m_isShowing; }
  void ShowHud(bool flag);
  // Page sound.
  void OnSelectBar();
  // A note joined the diary: sound, bar shown, diary icon animated, "New Diary Entry" in the log.
  void OnAddNewDiary();

  void AddInventoryListener(IInventoryListener* inventoryListener);
  bool RemoveInventoryListener(IInventoryListener* inventoryListener);

  // The selected item id, empty when none. The view sets it when a slot is selected.
  const std::string& SelectedInventory() const { return m_selectedInventory; }
  void SetSelectedInventory(const std::string& inventoryId) { m_selectedInventory = inventoryId; }

  // The picture of an item, or null.
  std::shared_ptr<Engine::Sprite> GetInventorySprite(const std::string& inventoryId) const;
  Audio::SfxManager* GetSfxManager() const { return m_sfxManager; }

 private:
  void RefreshView();
  void DropUnknownSavedItems();
  void PlaySound(const Audio::SfxData& sound) const;
  std::vector<InventoryUnitData>* Saved() const;

  std::string m_selectedInventory;
  BusyCheck m_isSceneFlowBusy;
  Imaging::SpriteManager* m_spriteManager = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
  InventoryPersister* m_inventoryPersister = nullptr;
  std::vector<IInventoryListener*> m_inventoryListeners;
  bool m_isShowing = false;
};

}  // namespace Orvane::PointClick
