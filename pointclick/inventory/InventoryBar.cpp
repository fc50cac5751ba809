// An inventory page and its slots.
#include "pointclick/inventory/InventoryBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/inventory/InventoryItem.h"

namespace Orvane::PointClick {

// Gathers the slots already below the page, makes more from the template until there are
// MaxInventoryItem, then sets them all up with the view. The list is cleared first, so a repeated
// call finds the slots made earlier instead of adding to them. A page with more slots than that
// keeps them all.
void InventoryBar::Setup(InventoryView* iv, int idx) {
  m_index = idx;
  m_inventoryItems.clear();
  Engine::SceneObject* self = GetSceneObject();
  // Own descendants only: the page's own object holds no slot.
  for (size_t i = 0; i < self->GetChildCount(); ++i) {
    Engine::SceneObject* child = self->GetChild(i);
    // Slots are collected child by child, and this order decides which free slot AddInventory
    // fills first.
    for (IInventoryItem* slot : child->GetComponents<IInventoryItem>(Engine::Search::All)) m_inventoryItems.push_back(slot);
  }
  if (static_cast<int>(m_inventoryItems.size()) < MaxInventoryItem) {
    if (!m_inventoryItemTemplate) {
      Engine::Log::Error("InventoryBar " + self->GetName() + " has " + std::to_string(m_inventoryItems.size()) +
                         " slots and no slot template");
    } else {
      // Each pass either adds one slot or breaks, so the loop ends even when the template is
      // unusable.
      while (static_cast<int>(m_inventoryItems.size()) < MaxInventoryItem) {
        Engine::SceneObject* made = Engine::Instantiate(*self->GetWorld(), *m_inventoryItemTemplate, self);
        std::vector<IInventoryItem*> slots = made ? made->GetComponents<IInventoryItem>(Engine::Search::All)
                                                  : std::vector<IInventoryItem*>{};
        if (slots.empty()) {
          Engine::Log::Error("InventoryBar " + self->GetName() + ": the slot template holds no slot");
          if (made) made->Destroy();
          break;
        }
        // A copy of the template counts as one slot: the first found in it.
        m_inventoryItems.push_back(slots.front());
      }
    }
  }
  // Done once the list is complete, so authored slots and made ones get the same setup.
  for (IInventoryItem* slot : m_inventoryItems) slot->SetupInventoryItem(iv);
}

void InventoryBar::UpdateBar(float dt) {
  for (IInventoryItem* slot : m_inventoryItems) slot->UpdateInventoryItem(dt);
}

std::vector<InventoryItem*> InventoryBar::ItemSlots() const {
  std::vector<InventoryItem*> items;
  // Slots of another IInventoryItem type are ticked with the page but left out here, so a position
  // in this result can differ from the index in m_inventoryItems.
  for (IInventoryItem* slot : m_inventoryItems)
    if (auto* item = dynamic_cast<InventoryItem*>(slot)) items.push_back(item);
  return items;
}

bool InventoryBar::IsFull() const {
  const auto items = ItemSlots();
  // A page with no item slots counts as full, as none_of is true for an empty list, so a full page
  // does not imply that it holds an item.
  return std::none_of(items.begin(), items.end(), [](InventoryItem* item) { return item->IsAvailable(); });
}

bool InventoryBar::HasAtLeastOneItem() const {
  const auto items = ItemSlots();
  return std::any_of(items.begin(), items.end(), [](InventoryItem* item) { return !item->IsAvailable(); });
}

bool InventoryBar::AddInventory(std::shared_ptr<Engine::Sprite> inventorySprite, const InventoryUnitData& inventoryData,
                                bool isNewEntry) {
  for (InventoryItem* item : ItemSlots()) {
    if (!item->IsAvailable()) continue;
    // Brings the slot back to normal size before it is filled, whatever scale an earlier use left
    // on it.
    if (Engine::RectTransform* rect = item->GetSceneObject()->GetRect()) rect->SetLocalScale({1.0f, 1.0f});
    // The sprite can be moved inside the loop because the method returns right after.
    item->SetContent(std::move(inventorySprite), inventoryData, isNewEntry);
    return true;
  }
  return false;
}

// Moves the emptied slot to the end, so the items behind it close up and keep their order. With
// slots A, B, C and a free D, removing the item in A leaves the order B, C, D, A.
void InventoryBar::RemoveInventory(const std::string& inventoryId) {
  InventoryItem* item = GetInventoryItemById(inventoryId);
  if (!item) return;
  item->GetSceneObject()->SetAsLastSibling();
  // The scene order and the list are changed together, so that the order AddInventory fills keeps
  // matching the order of the objects. The search succeeds because the item was taken from this
  // same list.
  auto at = std::find(m_inventoryItems.begin(), m_inventoryItems.end(), static_cast<IInventoryItem*>(item));
  m_inventoryItems.erase(at);
  m_inventoryItems.push_back(item);
  item->ClearSelection();
  item->ClearContent();
}

void InventoryBar::RemoveAllInventory() {
  for (InventoryItem* item : ItemSlots()) {
    item->ClearSelection();
    item->ClearContent();
  }
}

// Empties the first occupied slot where it stands. Unlike RemoveInventory it moves nothing, so the
// gap stays until AddInventory reaches that slot.
void InventoryBar::RemoveFirstIndexInventory() {
  for (InventoryItem* item : ItemSlots()) {
    if (item->IsAvailable()) continue;
    item->ClearSelection();
    item->ClearContent();
    return;
  }
}

// The index counts every slot in the list; one that is not an InventoryItem gives null, as does an
// index out of range.
InventoryItem* InventoryBar::GetInventoryItemByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_inventoryItems.size())) return nullptr;
  return dynamic_cast<InventoryItem*>(m_inventoryItems[static_cast<size_t>(index)]);
}

InventoryItem* InventoryBar::GetInventoryItemById(const std::string& inventoryId) const {
  // An empty id names no item, so it is turned away before it could match an occupied slot whose
  // own id is empty.
  if (inventoryId.empty()) return nullptr;
  for (InventoryItem* item : ItemSlots())
    if (!item->IsAvailable() && item->InventoryId() == inventoryId) return item;
  return nullptr;
}

bool InventoryBar::IsInventoryItemInBar(const std::string& inventoryId) const {
  return GetInventoryItemById(inventoryId) != nullptr;
}

// Hides the page through its canvas group without switching the object off. The flag is stored
// even when there is no group; taps and raycasts follow the same flag, so an invisible page does
// not catch input meant for another.
void InventoryBar::SetShow(bool flag) {
  m_isShown = flag;
  if (!m_canvasGroup) return;
  m_canvasGroup->m_alpha = flag ? 1.0f : 0.0f;
  m_canvasGroup->m_blocksRaycasts = flag;
  m_canvasGroup->m_interactable = flag;
}

void InventoryBar::ClearSelection() {
  for (InventoryItem* item : ItemSlots()) item->ClearSelection();
}

}  // namespace Orvane::PointClick
