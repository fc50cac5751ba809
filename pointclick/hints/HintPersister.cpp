// The hint file: a full list on the first run and after a reset, shrinking as the story moves on.
#include "pointclick/hints/HintPersister.h"

#include <algorithm>

#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

std::string HintPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/hintdata" + PCConstants::SavedFileFormat;
}

std::string HintPersister::HintId(int32_t number) { return PCConstants::HintPrefix + std::to_string(number); }

std::string HintPersister::CurHintId() const {
  return m_hintData.m_hintId.empty() ? std::string() : m_hintData.m_hintId.front();
}

// Changes the list in memory only; the file follows at the next Save. Removing the front id makes
// the one behind it the current hint, while removing a later id leaves the current hint as it is.
bool HintPersister::RemoveHint(const std::string& hintId) {
  auto& ids = m_hintData.m_hintId;
  auto found = std::find(ids.begin(), ids.end(), hintId);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

void HintPersister::Init(Serialization::IDataSerializer& serializer) {
  // When loading reports failure, Reset replaces whatever m_hintData holds and writes the file.
  if (!serializer.LoadInto(GetPath(serializer), m_hintData, "hint data doesnt exist, create new")) Reset(serializer);
}

void HintPersister::Save(Serialization::IDataSerializer& serializer) { serializer.Save(m_hintData, GetPath(serializer)); }

void HintPersister::Reset(Serialization::IDataSerializer& serializer) {
  std::vector<std::string> ids;
  // A count of 3 gives hint1, hint2, hint3. A count of 0 or less gives an empty list, so CurHintId
  // is empty from the start.
  for (int32_t number = 1; number <= m_hintCount; ++number) ids.push_back(HintId(number));
  // Replacing the whole record also empties m_lastHintUsed.
  m_hintData = HintProgressData(std::move(ids));
  serializer.Save(m_hintData, GetPath(serializer));
}

}  // namespace Orvane::PointClick
