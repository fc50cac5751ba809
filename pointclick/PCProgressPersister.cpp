// The progress record's file: created empty on the first run, rewritten whole on every save.
#include "pointclick/PCProgressPersister.h"

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

// Init, Save and Reset all take their path from here, so they work on one file; a data folder
// "/data" gives "/data/progressdata.txt".
std::string PCProgressPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/progressdata" + PCConstants::SavedFileFormat;
}

void PCProgressPersister::Init(Serialization::IDataSerializer& serializer) {
  // A failed load goes through Reset, which replaces whatever m_playerData holds and writes the
  // file at once.
  if (!serializer.LoadInto(GetPath(serializer), m_playerData, "progress data doesnt exist, create new")) Reset(serializer);
}

void PCProgressPersister::Save(Serialization::IDataSerializer& serializer) {
  serializer.Save(m_playerData, GetPath(serializer));
}

void PCProgressPersister::Reset(Serialization::IDataSerializer& serializer) {
  // The record is emptied before it is written, so memory and file agree afterwards.
  m_playerData = PCProgressData{};
  serializer.Save(m_playerData, GetPath(serializer));
}

}  // namespace Orvane::PointClick
