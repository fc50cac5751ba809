// A slot that holds one item's picture, with a frame that shows it is selected.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "pointclick/inventory/IInventoryItem.h"
#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::PointClick {

class InventoryItem : public Engine::Component, public IInventoryItem {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_border", &InventoryItem::m_border);
    f.Field("m_content", &InventoryItem::m_content);
  }

  Engine::Picture* m_border = nullptr;
  Engine::Picture* m_content = nullptr;

  // Frame off, empty content.
  void SetupInventoryItem(InventoryView* iv) override;
  void UpdateInventoryItem(float) override {}

  // Shows the picture at its native size, shrunk (keeping its aspect) to at most MaxInventorySize on
  // its larger side; the slot takes the record's id. Without a picture the slot stays free.
  void SetContent(std::shared_ptr<Engine::Sprite> sprite, const InventoryUnitData& data, bool isNewEntry);
  // Empties the slot.
  void ClearContent();
  // Bound to the slot's button: selects, moves or drops the selection.
  void OnSelect();
  void ClearSelection();
  bool IsSelected() const;

  // Free when its content has no picture.
  bool IsAvailable() const;
  const std::string& InventoryId() const { return m_inventoryId; }

 private:
  InventoryView* m_inventoryView = nullptr;
  std::string m_inventoryId;
};

}  // namespace Orvane::PointClick
