// The inventory file: created empty on the first run, rewritten whole with every save of all records.
#include "pointclick/inventory/InventoryPersister.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

std::string InventoryPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/inventorydata" + PCConstants::SavedFileFormat;
}

void InventoryPersister::Init(Serialization::IDataSerializer& serializer) {
  if (!serializer.LoadInto(GetPath(serializer), m_inventoryData, "inventory data doesnt exist, create new")) {
    Reset(serializer);
    return;
  }
  // An entry without an id could never be shown, selected or used; keeping it would only hold a
  // dead place in the bar's order.
  auto& items = m_inventoryData.m_inventories;
  const auto unnamed = [](const InventoryUnitData& item) { return item.m_inventoryId.empty(); };
  const auto dropped = std::count_if(items.begin(), items.end(), unnamed);
  if (dropped > 0) {
    Engine::Log::Error("inventory data holds " + std::to_string(dropped) + " item(s) without an id, dropped");
    items.erase(std::remove_if(items.begin(), items.end(), unnamed), items.end());
  }
}

void InventoryPersister::Save(Serialization::IDataSerializer& serializer) {
  serializer.Save(m_inventoryData, GetPath(serializer));
}

void InventoryPersister::Reset(Serialization::IDataSerializer& serializer) {
  m_inventoryData = InventoryData{};
  serializer.Save(m_inventoryData, GetPath(serializer));
}

}  // namespace Orvane::PointClick
