// Told about items joining the inventory and about items tried where they do not fit.
#pragma once

#include <string>

#include "pointclick/inventory/AddInventoryEvent.h"

namespace Orvane::PointClick {

class IInventoryListener {
 public:
  virtual ~IInventoryListener() = default;
  virtual void OnAddInventory(const AddInventoryEvent& ev) = 0;
  // `incorrectNotifId` is empty when the object names no notice for the item tried.
  virtual void OnWrongInventory(const std::string& incorrectNotifId) = 0;
};

}  // namespace Orvane::PointClick
