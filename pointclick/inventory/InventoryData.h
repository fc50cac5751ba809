// The saved inventory: every held item in the order it was picked.
#pragma once

#include <vector>

#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::PointClick {

struct InventoryData {
  std::vector<InventoryUnitData> m_inventories;

  bool operator==(const InventoryData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventories", &InventoryData::m_inventories);
  }
};

}  // namespace Orvane::PointClick
