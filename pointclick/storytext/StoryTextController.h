// The game scene's captions: remarks asked for by scene objects and puzzle states, the announcement
// of picked items, and the notice for an item tried where it does not fit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Random.h"
#include "pointclick/game/ISubGameController.h"
#include "pointclick/inventory/IInventoryListener.h"

namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class InventoryController;
class StoryTextView;

class StoryTextController : public Engine::Component, public ISubGameController, public IInventoryListener {
 public:
  // The caption colour of picked items.
  static constexpr const char* PickColorHex = "3498db";
  static constexpr const char* PickInventoryPrefixId = "pick_inventory_prefix";
  static constexpr const char* PickInventoriesPrefixId = "pick_inventories_prefix";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_storyTextView", &StoryTextController::m_storyTextView);
    f.Field("m_incorrectNotifIds", &StoryTextController::m_incorrectNotifIds);
  }

  StoryTextView* m_storyTextView = nullptr;
  // Text ids of the general wrong-item notices, one drawn at random when the object names none.
  std::vector<std::string> m_incorrectNotifIds;

  // Listens to the scene's inventory, takes the host's localization system, then starts as Start.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Listens to `inventory` (when given) and hides the view. Without a localization system the ids
  // are shown as they are; without `random` the world's generator draws the notices, or the
  // controller's own when the world has none.
  void Start(InventoryController* inventory, Locale::LocalizationManager* locManager,
             Engine::Random* random = nullptr);
  void UpdateSubGameController(float dt) override;
  void OnDestroyed() override;

  // Shows the text of `txtId` in the view's default colour. While another caption shows, the text
  // is dropped, unless `replace` is set: then it takes the caption's place at once.
  void ShowStoryText(const std::string& txtId, bool replace = false);

  // Just picked items: the prefix ("pick_inventory_prefix" for one item, "pick_inventories_prefix"
  // for more) followed by the items' names joined by ", ", in the pick colour. Restored items and
  // an event that lists no item show nothing.
  void OnAddInventory(const AddInventoryEvent& ev) override;
  // What was found, as for picked items: the prefix and the localized names, in the pick colour;
  // nothing for an empty list. Notes found for the diary say so through here too.
  void ShowFound(const std::vector<std::string>& nameIds);
  // The object's own notice, or one of the general notices when it names none.
  void OnWrongInventory(const std::string& incorrectNotifId) override;

 private:
  std::string Localized(const std::string& textId) const;
  Engine::Random& Rng();

  Engine::Ref<InventoryController> m_inventory;
  Locale::LocalizationManager* m_locManager = nullptr;
  Engine::Random* m_random = nullptr;
  Engine::Random m_ownRandom;
};

}  // namespace Orvane::PointClick
