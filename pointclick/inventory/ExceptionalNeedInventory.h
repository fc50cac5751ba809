// An item that is known to be wrong on an object that needs items, with the notice to show for it.
#pragma once

#include <string>

namespace Orvane::PointClick {

struct ExceptionalNeedInventory {
  std::string m_inventoryId;
  std::string m_incorrectNotifId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryId", &ExceptionalNeedInventory::m_inventoryId);
    f.Field("m_incorrectNotifId", &ExceptionalNeedInventory::m_incorrectNotifId);
  }
};

}  // namespace Orvane::PointClick
