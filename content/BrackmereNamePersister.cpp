#include "content/BrackmereNamePersister.h"

#include "engine/core/Log.h"
#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Quenby::Brackmere {

std::string BrackmereNamePersister::GetPath(const Orvane::Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/charname" + Orvane::PointClick::PCConstants::SavedFileFormat;
}

void BrackmereNamePersister::Init(Orvane::Serialization::IDataSerializer& serializer) {
  if (auto loaded = serializer.Load<BrackmereNameData>(GetPath(serializer))) {
    m_nameData = std::move(*loaded);
    return;
  }
  Engine::Log::Info("character name doesnt exist, create new");
  m_nameData = BrackmereNameData{};
  serializer.Save(m_nameData, GetPath(serializer));
}

void BrackmereNamePersister::Save(Orvane::Serialization::IDataSerializer& serializer) {
  serializer.Save(m_nameData, GetPath(serializer));
}

void BrackmereNamePersister::Reset(Orvane::Serialization::IDataSerializer& serializer) {
  m_nameData = BrackmereNameData{};
  serializer.Save(m_nameData, GetPath(serializer));
}

}  // namespace Quenby::Brackmere
