/*
 * Holds the name in memory and mirrors it to one file under the serializer's data path;
 * SetCurrentName changes memory alone, so a new name needs Save to reach the file.
 */
#include "content/BrackmereNamePersister.h"

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Quenby::Brackmere {

std::string BrackmereNamePersister::GetPath(const Orvane::Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/charname" + Orvane::PointClick::PCConstants::SavedFileFormat;
}

void BrackmereNamePersister::Init(Orvane::Serialization::IDataSerializer& serializer) {
  if (!serializer.LoadInto(GetPath(serializer), m_nameData, "character name doesnt exist, create new")) Reset(serializer);
}

void BrackmereNamePersister::Save(Orvane::Serialization::IDataSerializer& serializer) {
  serializer.Save(m_nameData, GetPath(serializer));
}

// Replaces the whole model before writing, so nothing from a failed load in Init stays in memory
// or file.
void BrackmereNamePersister::Reset(Orvane::Serialization::IDataSerializer& serializer) {
  m_nameData = BrackmereNameData{};
  serializer.Save(m_nameData, GetPath(serializer));
}

}  // namespace Quenby::Brackmere
