// Loads and saves the player's settings ("settingsdata.txt"): the two volumes and the language.
// Settings outlive a game reset.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/SettingsData.h"

namespace Orvane::PointClick {

class PCSettingsPersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F&) {}

  // Volumes are kept within 0..1 whatever is set or loaded; a value that is not a number becomes
  // the default 1.0.
  float SfxVolume() const { return m_settingsData.FxVolume; }
  void SetSfxVolume(float volume) { m_settingsData.FxVolume = SaneVolume(volume); }
  float BgmVolume() const { return m_settingsData.BgmVolume; }
  void SetBgmVolume(float volume) { m_settingsData.BgmVolume = SaneVolume(volume); }
  const std::string& Lang() const { return m_settingsData.Lang; }
  void SetLang(const std::string& lang) { m_settingsData.Lang = lang; }

  // The settings file in the serializer's data folder.
  static std::string GetPath(const Serialization::IDataSerializer& serializer);
  const SettingsData& GetModel() const { return m_settingsData; }

  // Loads the file; without one, writes the defaults (1.0, 1.0, "en").
  void Init(Serialization::IDataSerializer& serializer) override;
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer& serializer) override;
  // Nothing: a new game keeps the player's settings.
  void Reset(Serialization::IDataSerializer&) override {}

  static float SaneVolume(float volume);

 private:
  SettingsData m_settingsData;
};

}  // namespace Orvane::PointClick
