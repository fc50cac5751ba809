// The note-solution section's file: created empty on the first run, rewritten whole on every save.
#include "pointclick/diary/NoteSolutionPersister.h"

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

std::string NoteSolutionPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/notesolutiondata" + PCConstants::SavedFileFormat;
}

void NoteSolutionPersister::Init(Serialization::IDataSerializer& serializer) {
  LoadOrCreate(serializer, GetPath(serializer), "note solution data doesnt exist, create new");
}

void NoteSolutionPersister::Save(Serialization::IDataSerializer& serializer) {
  serializer.Save(m_data, GetPath(serializer));
}

void NoteSolutionPersister::Reset(Serialization::IDataSerializer& serializer) {
  ResetTo(serializer, GetPath(serializer));
}

}  // namespace Orvane::PointClick
