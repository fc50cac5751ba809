// Loads and saves the inventory record ("inventorydata.txt"): the items held, in the order picked.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/inventory/InventoryData.h"

namespace Orvane::PointClick {

class InventoryPersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F&) {}

  // The live record; the inventory controller changes it in place.
  InventoryData& Inventories() { return m_inventoryData; }
  const InventoryData& Inventories() const { return m_inventoryData; }

  // The inventory file in the serializer's data folder.
  static std::string GetPath(const Serialization::IDataSerializer& serializer);

  // Loads the file; without a usable one starts (and writes) an empty inventory. A saved item
  // without an id is no item: it is dropped with an error line.
  void Init(Serialization::IDataSerializer& serializer) override;
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer& serializer) override;
  // Empties the inventory and writes it at once.
  void Reset(Serialization::IDataSerializer& serializer) override;

 private:
  InventoryData m_inventoryData;
};

}  // namespace Orvane::PointClick
