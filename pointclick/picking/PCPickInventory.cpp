// Picking items: the tap or automatic pick that hands the items to the inventory and sends a copy of
// the picture flying to the satchel; a tap the puzzle holds back is told to the object's observers.
#include "pointclick/picking/PCPickInventory.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryTrigger.h"
#include "pointclick/inventory/InventoryView.h"
#include "pointclick/picking/PCPickFlight.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::PointClick {

void PCPickInventory::StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  if (puzzleable.PuzzleData().m_hasSolved) {
    GetSceneObject()->SetActive(false);
    return;
  }
  if (auto* controllers = IPCPickingControllers::Find(sceneStarter)) m_inventory = controllers->GetInventoryController();
  if (!m_isAutoPick) {
    m_gesture = UI::CGestureHandler(GetSceneObject());
    m_gesture.SetTappable();
    m_gesture.OnTapListeners().push_back([this] { OnTap(); });
  }
  if (!m_useCustomPickSound) m_pickSound.m_sfxName = m_defaultSoundId;
  m_otherInventoriesData.insert(m_otherInventoriesData.begin(), m_inventoryData);
}

void PCPickInventory::UpdateVariant(float) {
  if (m_isAutoPick) TryPick();
}

void PCPickInventory::OnTap() {
  if (!m_puzzleable) return;
  if (m_puzzleable->CanPlay()) {
    TryPick();
    return;
  }
  // Held back by a play condition (not by a moment's business): the object's observers say why.
  const Puzzle::IPuzzleEntity* entity = m_puzzleable->PuzzleEntity();
  if (!m_puzzleable->PuzzleData().m_hasSolved && !m_puzzleable->IsBusy() && !(entity && entity->IsBusy()))
    m_puzzleable->BroadcastUnsolved();
}

void PCPickInventory::TryPick() {
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return;
  m_hasSolved = true;
  LaunchFlight();
  GetSceneObject()->SetActive(false);
  if (m_inventory) m_inventory->AddNewInventories(m_otherInventoriesData, m_pickSound);
}

void PCPickInventory::LaunchFlight() const {
  InventoryView* view = m_inventory ? m_inventory->m_inventoryView : nullptr;
  const InventoryTrigger* satchel = view ? view->m_inventoryTrigger : nullptr;
  const Engine::Picture* picture = GetSceneObject()->GetComponent<Engine::Picture>();
  if (satchel && picture && GetSceneObject()->IsActiveInHierarchy())
    PCPickFlight::Launch(*picture, *satchel->GetSceneObject());
}

}  // namespace Orvane::PointClick
