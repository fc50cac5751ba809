// Picking items: the tap or automatic pick that hands the items to the inventory.
#include "pointclick/picking/PCPickInventory.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "pointclick/inventory/InventoryController.h"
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
    m_gesture.OnTapListeners().push_back([this] { TryPick(); });
  }
  if (!m_useCustomPickSound) m_pickSound.m_sfxName = m_defaultSoundId;
  m_otherInventoriesData.insert(m_otherInventoriesData.begin(), m_inventoryData);
}

void PCPickInventory::UpdateVariant(float) {
  if (m_isAutoPick) TryPick();
}

void PCPickInventory::TryPick() {
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return;
  m_hasSolved = true;
  GetSceneObject()->SetActive(false);
  if (m_inventory) m_inventory->AddNewInventories(m_otherInventoriesData, m_pickSound);
}

}  // namespace Orvane::PointClick
