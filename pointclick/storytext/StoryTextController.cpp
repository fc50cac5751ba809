// Turning story requests and inventory notices into captions.
#include "pointclick/storytext/StoryTextController.h"

#include "engine/core/World.h"
#include "orvane/core/ColorExt.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/storytext/StoryTextView.h"

namespace Orvane::PointClick {

// Turns text requests and inventory events into localized captions on one view. Start registers
// the controller with the inventory, after which picks arrive at OnAddInventory and misfits at
// OnWrongInventory, while scene objects call ShowStoryText directly. Picks replace the caption on
// screen; notices and ordinary remarks give way to it. The view's fade moves on only through
// UpdateSubGameController.
void StoryTextController::StartSubGameController(Core::ISceneStarter& sceneStarter,
                                                 IMainGameController& gameController) {
  Locale::LocalizationManager* locManager = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    locManager = engine->GetSystem<Locale::LocalizationManager>(true);
  Start(gameController.GetSubController<InventoryController>(), locManager);
}

void StoryTextController::Start(InventoryController* inventory, Locale::LocalizationManager* locManager,
                                Engine::Random* random) {
  // Leaving the previous inventory first lets Start run again without a double registration or
  // events from the old one.
  if (InventoryController* previous = m_inventory.Get()) previous->RemoveInventoryListener(this);
  m_inventory.Reset(inventory);
  if (inventory) inventory->AddInventoryListener(this);
  // Both are kept as plain pointers, so they must outlive their use here.
  m_locManager = locManager;
  m_random = random;
  if (m_storyTextView) m_storyTextView->SetVisible(false);
}

void StoryTextController::UpdateSubGameController(float dt) {
  if (m_storyTextView) m_storyTextView->UpdateStoryTextView(dt);
}

void StoryTextController::OnDestroyed() {
  // An inventory that outlives this controller would otherwise go on calling a destroyed listener.
  if (InventoryController* inventory = m_inventory.Get()) inventory->RemoveInventoryListener(this);
}

void StoryTextController::ShowStoryText(const std::string& txtId, bool replace) {
  if (!m_storyTextView) return;
  if (replace) m_storyTextView->ReplaceText(Localized(txtId));
  else m_storyTextView->ShowText(Localized(txtId));
}

void StoryTextController::OnAddInventory(const AddInventoryEvent& ev) {
  if (ev.m_isNew) ShowFound(ev.m_textId);
}

void StoryTextController::ShowFound(const std::vector<std::string>& nameIds) {
  if (nameIds.empty()) return;
  // The prefix is joined without a separator, so a space after it must come from its own text.
  // Names "Key" and "Lamp" give the plural prefix followed by "Key, Lamp".
  std::string caption = Localized(nameIds.size() < 2 ? PickInventoryPrefixId : PickInventoriesPrefixId);
  for (size_t i = 0; i < nameIds.size(); ++i) {
    if (i > 0) caption += ", ";
    caption += Localized(nameIds[i]);
  }
  if (m_storyTextView) m_storyTextView->ReplaceText(caption, Core::ColorExt::HexToColor(PickColorHex));
}

void StoryTextController::OnWrongInventory(const std::string& incorrectNotifId) {
  if (!incorrectNotifId.empty()) {
    ShowStoryText(incorrectNotifId);
    return;
  }
  // Leaves before the draw, since an empty list has no valid index.
  if (m_incorrectNotifIds.empty()) return;
  // Relies on Range excluding its upper bound: three ids give 0, 1 or 2.
  const int index = Rng().Range(0, static_cast<int>(m_incorrectNotifIds.size()));
  ShowStoryText(m_incorrectNotifIds[static_cast<size_t>(index)]);
}

std::string StoryTextController::Localized(const std::string& textId) const {
  return m_locManager ? m_locManager->GetLocalizedText(textId) : textId;
}

Engine::Random& StoryTextController::Rng() {
  if (m_random) return *m_random;
  // Looked up at each draw rather than stored, so a generator set on the world later is picked up.
  if (Engine::World* world = GetWorld())
    if (Engine::Random* random = world->GetServices().random) return *random;
  return m_ownRandom;
}

}  // namespace Orvane::PointClick
