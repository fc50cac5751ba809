// The map file: created empty on the first run, rewritten whole with every save of all records.
#include "pointclick/map/MapPersister.h"

#include <algorithm>

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

std::string MapPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/mapdata" + PCConstants::SavedFileFormat;
}

bool MapPersister::HasOpenedScene(const std::string& sceneId) const {
  const auto& ids = m_mapData.m_openedSceneIds;
  return std::find(ids.begin(), ids.end(), sceneId) != ids.end();
}

bool MapPersister::AddOpenedSceneId(const std::string& sceneId) {
  if (sceneId.empty() || HasOpenedScene(sceneId)) return false;
  m_mapData.m_openedSceneIds.push_back(sceneId);
  return true;
}

void MapPersister::Init(Serialization::IDataSerializer& serializer) {
  // Loaded into the held record, so the list object handed out stays the same.
  if (!serializer.LoadInto(GetPath(serializer), m_mapData, "map data doesnt exist, create new")) Reset(serializer);
}

void MapPersister::Save(Serialization::IDataSerializer& serializer) { serializer.Save(m_mapData, GetPath(serializer)); }

void MapPersister::Reset(Serialization::IDataSerializer& serializer) {
  m_mapData = MapData{};
  serializer.Save(m_mapData, GetPath(serializer));
}

}  // namespace Orvane::PointClick
