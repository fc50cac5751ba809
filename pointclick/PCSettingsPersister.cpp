// The settings record's file: created with the defaults on the first run, rewritten on every save.
#include "pointclick/PCSettingsPersister.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "orvane/serialization/IDataSerializer.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

namespace {

// Puts a loaded volume in range, saying so when the file held something else.
void Repair(float& volume, const char* field) {
  const float sane = PCSettingsPersister::SaneVolume(volume);
  if (sane == volume) return;
  Engine::Log::Warning(std::string("settings data ") + field + " " + std::to_string(volume) + " is not a volume from 0 to 1, using " +
                       std::to_string(sane));
  volume = sane;
}

}  // namespace

float PCSettingsPersister::SaneVolume(float volume) {
  if (std::isnan(volume)) return 1.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

std::string PCSettingsPersister::GetPath(const Serialization::IDataSerializer& serializer) {
  return serializer.GetPersistentDataPath() + "/settingsdata" + PCConstants::SavedFileFormat;
}

void PCSettingsPersister::Init(Serialization::IDataSerializer& serializer) {
  if (auto loaded = serializer.Load<SettingsData>(GetPath(serializer))) {
    m_settingsData = std::move(*loaded);
    Repair(m_settingsData.FxVolume, "FxVolume");
    Repair(m_settingsData.BgmVolume, "BgmVolume");
    return;
  }
  Engine::Log::Info("settings data doesnt exist, create new");
  m_settingsData = SettingsData{};
  serializer.Save(m_settingsData, GetPath(serializer));
}

void PCSettingsPersister::Save(Serialization::IDataSerializer& serializer) {
  serializer.Save(m_settingsData, GetPath(serializer));
}

}  // namespace Orvane::PointClick
