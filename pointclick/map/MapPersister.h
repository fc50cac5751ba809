// Loads and saves the map record ("mapdata.txt"): which game scenes the player has entered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/map/MapData.h"

namespace Orvane::PointClick {

class MapPersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F&) {}

  // The live list of the current record, in the order first entered. It stays the same list object
  // across Init and Reset, so a reference taken once keeps reading the current record.
  const std::vector<std::string>& OpenedSceneIds() const { return m_mapData.m_openedSceneIds; }
  std::vector<std::string>& OpenedSceneIds() { return m_mapData.m_openedSceneIds; }
  // Records the scene as entered: appended the first time, refused (false) when already listed or
  // empty. Written with the next save of all records.
  bool AddOpenedSceneId(const std::string& sceneId);
  bool HasOpenedScene(const std::string& sceneId) const;

  // The map file in the serializer's data folder.
  static std::string GetPath(const Serialization::IDataSerializer& serializer);
  // The live record.
  MapData& GetModel() { return m_mapData; }

  // Loads the file; without a usable one starts (and writes) an empty list.
  void Init(Serialization::IDataSerializer& serializer) override;
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer& serializer) override;
  // Empties the list and writes it at once.
  void Reset(Serialization::IDataSerializer& serializer) override;

 private:
  MapData m_mapData;
};

}  // namespace Orvane::PointClick
