// The diary section's file: created empty on the first run, rewritten whole on every save.
#include "pointclick/diary/NoteDiaryPersister.h"

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

std::string NoteDiaryPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/notediarydata" + PCConstants::SavedFileFormat;
}

void NoteDiaryPersister::Init(Serialization::IDataSerializer& serializer) {
  LoadOrCreate(serializer, GetPath(serializer));
}

void NoteDiaryPersister::Save(Serialization::IDataSerializer& serializer) {
  serializer.Save(m_data, GetPath(serializer));
}

void NoteDiaryPersister::Reset(Serialization::IDataSerializer& serializer) { ResetTo(serializer, GetPath(serializer)); }

}  // namespace Orvane::PointClick
