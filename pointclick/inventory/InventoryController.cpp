// The inventory's rules: the saved list is the truth, and the bar is rebuilt from it after each change.
#include "pointclick/inventory/InventoryController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/imaging/SpriteManager.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/game/PCPuzzleController.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/inventory/InventoryView.h"

namespace Orvane::PointClick {

namespace {

// Keeps the held items in the persister's live list and treats the view as a disposable copy of
// it. Start takes the collaborators, prunes the list and fills the view; later changes edit the
// list and then pass through RefreshView, which empties, hides and refills the bar. Selection is a
// single item id that MatchSelectedInventory compares with what a caller accepts. Listeners hear
// of additions and of wrong uses, after the list has been changed. Persister, view, sprites and
// sounds may each be null, so each use is guarded.
const std::vector<InventoryUnitData> kNoInventories;

}  // namespace

// Looks up the collaborators and hands them all to Start, which also runs when the scene has no
// engine, with every pointer null, so the view is still set up.
void InventoryController::StartSubGameController(Core::ISceneStarter& sceneStarter,
                                                 IMainGameController& gameController) {
  BusyCheck isSceneFlowBusy;
  if (auto* flow = gameController.GetSubController<PCPuzzleController>()) {
    // The callback outlives this call, so it holds a Ref and checks it on every use; once the
    // puzzle controller is gone the answer is simply not busy.
    Engine::Ref<PCPuzzleController> flowRef(flow);
    isSceneFlowBusy = [flowRef] { return flowRef.Get() && flowRef->IsBusy(); };
  }
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  if (!engine) {
    Engine::Log::Error("InventoryController: the scene has no OrvaneEngine; the inventory is not saved");
    Start(nullptr, nullptr, nullptr, nullptr, std::move(isSceneFlowBusy));
    return;
  }
  Core::OrvaneEngine& gameEngine = *engine;
  InventoryPersister* persister = nullptr;
  if (auto* persisters = gameEngine.GetSystem<Serialization::GamePersisters>(true))
    persister = persisters->GetPersister<InventoryPersister>();
  if (!persister) Engine::Log::Error("InventoryController: no InventoryPersister, the inventory is not saved");
  Audio::SfxManager* sfx = nullptr;
  if (auto* audio = gameEngine.GetSystem<Audio::AudioSystem>(true)) sfx = audio->GetManager<Audio::SfxManager>();
  Start(persister, gameEngine.GetSystem<Imaging::SpriteManager>(true), sfx,
        gameEngine.GetSystem<Locale::LocalizationManager>(true), std::move(isSceneFlowBusy));
}

void InventoryController::Start(InventoryPersister* persister, Imaging::SpriteManager* spriteManager,
                                Audio::SfxManager* sfxManager, Locale::LocalizationManager* locManager,
                                BusyCheck isSceneFlowBusy) {
  m_inventoryPersister = persister;
  m_spriteManager = spriteManager;
  m_sfxManager = sfxManager;
  m_isSceneFlowBusy = std::move(isSceneFlowBusy);
  // Needs the persister and sprite manager assigned above, and must run before the view is filled,
  // or entries without a picture would be handed to the bar.
  DropUnknownSavedItems();
  if (m_inventoryView) {
    m_inventoryView->Init(this, locManager);
    // Fills the view directly instead of calling AddInventories, which would find each record
    // already held and refuse it. Listeners are not told about restored items.
    for (const InventoryUnitData& item : Inventories())
      m_inventoryView->AddInventory(GetInventorySprite(item.m_inventoryId), item, false);
  }
}

void InventoryController::DropUnknownSavedItems() {
  auto* saved = Saved();
  // Without the item pictures there is nothing to tell known items from unknown ones.
  if (!saved || !m_spriteManager) return;
  std::erase_if(*saved, [this](const InventoryUnitData& item) {
    if (GetInventorySprite(item.m_inventoryId)) return false;
    Engine::Log::Error("InventoryController: the saved inventory holds an unknown item '" + item.m_inventoryId +
                       "'; it is dropped");
    return true;
  });
}

void InventoryController::UpdateSubGameController(float dt) {
  if (m_inventoryView) m_inventoryView->UpdateInventoryView(dt);
}

// Points into the persister's own record, so edits through it are what the next save writes. Null
// without a persister.
std::vector<InventoryUnitData>* InventoryController::Saved() const {
  return m_inventoryPersister ? &m_inventoryPersister->Inventories().m_inventories : nullptr;
}

// Returns a reference, not a copy: it follows later changes, and iterators taken from it do not
// survive an add or a removal. Without a persister it refers to the shared empty list.
const std::vector<InventoryUnitData>& InventoryController::Inventories() const {
  auto* saved = Saved();
  return saved ? *saved : kNoInventories;
}

bool InventoryController::AddNewInventories(const std::vector<InventoryUnitData>& datas, const Audio::SfxData& sound) {
  if (!AddInventories(datas, true)) return false;
  PlaySound(sound);
  return true;
}

bool InventoryController::AddInventories(const std::vector<InventoryUnitData>& inventoriesData, bool isNewInventory) {
  auto* saved = Saved();
  if (!saved) {
    Engine::Log::Error("InventoryController: cannot add items without an InventoryPersister");
    return false;
  }
  // The whole batch is checked before anything is inserted, so a refusal leaves the list
  // untouched: with A held, adding B and A returns false and B is not added either.
  for (const InventoryUnitData& data : inventoriesData) {
    const bool held = std::any_of(saved->begin(), saved->end(),
                                  [&data](const InventoryUnitData& item) { return item.IsSameRecord(data); });
    if (held) return false;
  }
  saved->insert(saved->end(), inventoriesData.begin(), inventoriesData.end());
  RefreshView();
  // Must follow RefreshView, which hides the bar; in the other order newly picked items would stay
  // out of sight.
  if (isNewInventory) ShowInventory(true, false);

  AddInventoryEvent ev;
  ev.m_isNew = isNewInventory;
  for (const InventoryUnitData& data : inventoriesData) {
    ev.m_inventoryId.push_back(data.m_inventoryId);
    ev.m_textId.push_back(data.m_inventoryId);
  }
  // A listener may unregister itself or another while being told; the rest are still told, the
  // removed ones not.
  const std::vector<IInventoryListener*> listeners = m_inventoryListeners;
  // Walks the copy but looks each pointer up in the live list before calling it, so a listener
  // removed during the round is never dereferenced. One added during the round first hears the
  // next event.
  for (IInventoryListener* listener : listeners) {
    if (std::find(m_inventoryListeners.begin(), m_inventoryListeners.end(), listener) == m_inventoryListeners.end())
      continue;
    listener->OnAddInventory(ev);
  }
  return true;
}

void InventoryController::RemoveInventory(const std::string& inventoryId) {
  if (auto* saved = Saved()) {
    auto found = std::find_if(saved->begin(), saved->end(),
                              [&inventoryId](const InventoryUnitData& item) { return item.m_inventoryId == inventoryId; });
    if (found != saved->end()) {
      // Only the first entry with the id is touched. An item with 2 extra lives survives two uses
      // (2 to 1, 1 to 0) and is erased by the third.
      if (found->m_extraLife <= 0)
        saved->erase(found);
      else
        --found->m_extraLife;
    }
  }
  // Runs even when the id was not found, so the bar is rebuilt and hidden in every case.
  RefreshView();
}

void InventoryController::RemoveSelectedInventory() {
  // Copied: the refresh clears the selection that the reference would point at.
  const std::string selected = m_selectedInventory;
  RemoveInventory(selected);
  m_selectedInventory.clear();
  if (m_inventoryView) m_inventoryView->RemoveCurrentSelectedInventory();
}

void InventoryController::RemoveAll() {
  if (auto* saved = Saved()) saved->clear();
  RefreshView();
}

std::string InventoryController::MatchSelectedInventory(const std::vector<std::string>& candidateInventories,
                                                        const std::vector<ExceptionalNeedInventory>& exceptionalInventories,
                                                        bool dontRemoveInventory) {
  if (m_selectedInventory.empty()) return "";
  const std::string selected = m_selectedInventory;
  for (const std::string& candidate : candidateInventories) {
    if (candidate != selected) continue;
    // With dontRemoveInventory set, neither the item nor the selection changes, so the same item
    // can be matched again.
    if (!dontRemoveInventory) RemoveSelectedInventory();
    return candidate;
  }
  std::string notice;
  // There is no break, so later entries override earlier ones: two entries for the selected id
  // with notices n1 and n2 give n2.
  for (const ExceptionalNeedInventory& exceptional : exceptionalInventories)
    if (exceptional.m_inventoryId == selected) notice = exceptional.m_incorrectNotifId;
  const std::vector<IInventoryListener*> listeners = m_inventoryListeners;
  for (IInventoryListener* listener : listeners) {
    if (std::find(m_inventoryListeners.begin(), m_inventoryListeners.end(), listener) == m_inventoryListeners.end())
      continue;
    listener->OnWrongInventory(notice);
  }
  return "";
}

bool InventoryController::ToggleInventory() {
  // Calling an empty std::function throws, so its presence is tested first. A refused toggle
  // changes nothing and plays no sound.
  if (m_isSceneFlowBusy && m_isSceneFlowBusy()) return false;
  const bool showing = !m_isShowing;
  ShowInventory(showing, false);
  PlaySound(m_showSound);
  return showing;
}

void InventoryController::ShowInventory(bool flag, bool shouldForce) {
  m_isShowing = flag;
  if (m_inventoryView)
    m_inventoryView->SetVisible(flag, shouldForce);
  else
    m_selectedInventory.clear();  // hiding or showing always drops the selection
}

void InventoryController::ShowHud(bool flag) {
  if (m_inventoryView) m_inventoryView->ShowHud(flag);
}

void InventoryController::OnSelectBar() { PlaySound(m_onSelectBarSound); }

void InventoryController::OnAddNewDiary() {
  PlaySound(m_addNoteSound);
  ShowInventory(true, false);
  if (m_inventoryView) m_inventoryView->OnAddNewDiaryEntry();
}

// Listeners are not owned and must unregister before they are destroyed. Adding one twice makes it
// hear each event twice, and each removal takes away one registration.
void InventoryController::AddInventoryListener(IInventoryListener* inventoryListener) {
  if (inventoryListener) m_inventoryListeners.push_back(inventoryListener);
}

bool InventoryController::RemoveInventoryListener(IInventoryListener* inventoryListener) {
  auto found = std::find(m_inventoryListeners.begin(), m_inventoryListeners.end(), inventoryListener);
  if (found == m_inventoryListeners.end()) return false;
  m_inventoryListeners.erase(found);
  return true;
}

std::shared_ptr<Engine::Sprite> InventoryController::GetInventorySprite(const std::string& inventoryId) const {
  return m_spriteManager ? m_spriteManager->GetSpriteById(inventoryId) : nullptr;
}

// Rebuilds rather than patches, so slot order follows the list. It leaves the bar hidden and the
// selection dropped; a caller that wants the bar open must show it afterwards.
void InventoryController::RefreshView() {
  if (!m_inventoryView) {
    m_selectedInventory.clear();
    m_isShowing = false;
    return;
  }
  m_inventoryView->RemoveAllInventory();
  m_inventoryView->ClearSelection();
  ShowInventory(false, false);
  for (const InventoryUnitData& item : Inventories())
    m_inventoryView->AddInventory(GetInventorySprite(item.m_inventoryId), item, false);
}

void InventoryController::PlaySound(const Audio::SfxData& sound) const {
  if (m_sfxManager && !sound.m_sfxName.empty()) m_sfxManager->PlaySound(sound);
}

}  // namespace Orvane::PointClick
