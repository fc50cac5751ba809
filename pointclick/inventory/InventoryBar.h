// One page of the bar: a row of MaxInventoryItem slots, shown or hidden as a whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Document.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "pointclick/inventory/IInventoryItem.h"
#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::PointClick {

class InventoryItem;
class InventoryView;

class InventoryBar : public Engine::Component {
 public:
  static constexpr int MaxInventoryItem = 6;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryItemTemplate", &InventoryBar::m_inventoryItemTemplate);
    f.Field("m_canvasGroup", &InventoryBar::m_canvasGroup);
  }

  std::shared_ptr<Engine::TemplateAsset> m_inventoryItemTemplate;
  Engine::CanvasGroup* m_canvasGroup = nullptr;

  // Takes the slots below it (inactive ones too), tops them up from the template to
  // MaxInventoryItem, and sets each up with the view.
  void Setup(InventoryView* iv, int idx);
  void UpdateBar(float dt);

  // No item slot is free.
  bool IsFull() const;
  bool HasAtLeastOneItem() const;
  // Into the first free item slot; false when the page is full.
  bool AddInventory(std::shared_ptr<Engine::Sprite> inventorySprite, const InventoryUnitData& inventoryData,
                    bool isNewEntry);
  // Empties the slot holding the id and moves it to the end of the page.
  void RemoveInventory(const std::string& inventoryId);
  void RemoveAllInventory();
  // Empties the first item slot that holds an item.
  void RemoveFirstIndexInventory();
  InventoryItem* GetInventoryItemByIndex(int index) const;
  InventoryItem* GetInventoryItemById(const std::string& inventoryId) const;
  bool IsInventoryItemInBar(const std::string& inventoryId) const;
  // Shown: opaque and receiving taps; hidden: transparent and letting taps through.
  void SetShow(bool flag);
  bool IsShown() const { return m_isShown; }
  void ClearSelection();

  int Index() const { return m_index; }
  const std::vector<IInventoryItem*>& Items() const { return m_inventoryItems; }

 private:
  std::vector<InventoryItem*> ItemSlots() const;

  int m_index = 0;
  bool m_isShown = false;
  std::vector<IInventoryItem*> m_inventoryItems;
};

}  // namespace Orvane::PointClick
