// A slot of an inventory page: set up with the view, ticked with its page.
#pragma once

namespace Orvane::PointClick {

class InventoryView;

class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  virtual void SetupInventoryItem(InventoryView* iv) = 0;
  virtual void UpdateInventoryItem(float dt) = 0;
};

}  // namespace Orvane::PointClick
