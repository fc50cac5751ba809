// Using an item on an object that needs one.
#include "pointclick/picking/PCNeedInventory.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::PointClick {

void PCNeedInventory::StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  // An item used here is saved as a tag; it stays used when the puzzleable has other conditions
  // still open (the item was consumed, so asking for it again would leave the player stuck).
  const std::vector<std::string>& tags = puzzleable.PuzzleData().tags;
  const bool used = std::any_of(m_inventoryIds.begin(), m_inventoryIds.end(), [&tags](const std::string& id) {
    return std::find(tags.begin(), tags.end(), id) != tags.end();
  });
  if (used) m_hasSolved = true;
  if (puzzleable.PuzzleData().m_hasSolved || used) {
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
