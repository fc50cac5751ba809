// The saved record of the diary proper (the story notes), in "notediarydata.txt".
#pragma once

#include <string>

#include "pointclick/diary/NotePersister.h"

namespace Orvane::PointClick {

class NoteDiaryPersister : public NotePersister {
 public:
  template <class F>
  static void Describe(F&) {}

  static std::string GetPath(const Serialization::IDataSerializer& serializer);

  // Loads the file; without a usable one writes an empty record at once.
  void Init(Serialization::IDataSerializer& serializer) override;
  void Save(Serialization::IDataSerializer& serializer) override;
  // Empties the record and writes it.
  void Reset(Serialization::IDataSerializer& serializer) override;
};

}  // namespace Orvane::PointClick
