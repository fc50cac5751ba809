// Using an item on an object that needs one.
#include "pointclick/picking/PCNeedInventory.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::PointClick {

void PCNeedInventory::StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  if (puzzleable.PuzzleData().m_hasSolved) {
    GetSceneObject()->SetActive(false);
    return;
  }
  if (auto* controllers = IPCPickingControllers::Find(sceneStarter)) m_inventory = controllers->GetInventoryController();
  m_gesture = UI::CGestureHandler(GetSceneObject());
  m_gesture.SetTappable();
  m_gesture.OnTapListeners().push_back([this] { OnTap(); });
}

void PCNeedInventory::OnTap() {
  if (!m_puzzleable || !m_inventory || !m_puzzleable->CanPlay()) return;
  const bool selected = !m_inventory->SelectedInventory().empty();
  const std::string matched = m_inventory->MatchSelectedInventory(m_inventoryIds, m_exceptionalInventories, false);
  if (!matched.empty()) {
    m_puzzleable->PuzzleData().tags.push_back(matched);
    m_hasSolved = true;
    GetSceneObject()->SetActive(false);
  } else if (!selected) {
    m_puzzleable->BroadcastUnsolved();
  }
}

}  // namespace Orvane::PointClick
