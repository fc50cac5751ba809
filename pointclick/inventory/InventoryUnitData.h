// One held item in the saved inventory: its id and how many more uses it survives.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

namespace Orvane::PointClick {

struct InventoryUnitData {
  // The item id; also the id of its localized name and of its picture.
  std::string m_inventoryId;
  // Uses left before the item is consumed; 0 means the next use consumes it.
  int32_t m_extraLife = 0;

  InventoryUnitData() : m_identity(NextIdentity()) {}
  explicit InventoryUnitData(std::string inventoryId, int32_t extraLife = 0)
      : m_inventoryId(std::move(inventoryId)), m_extraLife(extraLife), m_identity(NextIdentity()) {}

  // Copies stand for the same record: a picked record and the one in the saved list are one item,
  // so picking it twice (a tap and a skip in the same frame) is refused even though a second,
  // separately constructed record with an equal id is a second item.
  bool IsSameRecord(const InventoryUnitData& other) const { return m_identity == other.m_identity; }

  // Equal saved content.
  bool operator==(const InventoryUnitData& other) const {
    return m_inventoryId == other.m_inventoryId && m_extraLife == other.m_extraLife;
  }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryId", &InventoryUnitData::m_inventoryId);
    f.Field("m_extraLife", &InventoryUnitData::m_extraLife);
  }

 private:
  static uint64_t NextIdentity() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }

  // Not saved: each record read from a file is a record of its own.
  uint64_t m_identity;
};

}  // namespace Orvane::PointClick
