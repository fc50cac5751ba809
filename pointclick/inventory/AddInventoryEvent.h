// What inventory listeners are told when items join the inventory.
#pragma once

#include <string>
#include <vector>

namespace Orvane::PointClick {

struct AddInventoryEvent {
  // The ids added, in the order added.
  std::vector<std::string> m_inventoryId;
  // The text ids of the added items (the same ids).
  std::vector<std::string> m_textId;
  // True when the items were just picked, false when restored.
  bool m_isNew = false;
};

}  // namespace Orvane::PointClick
