// The player's settings record: the two volumes (0..1) and the language code.
#pragma once

#include <string>

namespace Orvane::PointClick {

struct SettingsData {
  float FxVolume = 1.0f;
  float BgmVolume = 1.0f;
  std::string Lang = "en";

  bool operator==(const SettingsData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("FxVolume", &SettingsData::FxVolume);
    f.Field("BgmVolume", &SettingsData::BgmVolume);
    f.Field("Lang", &SettingsData::Lang);
  }
};

}  // namespace Orvane::PointClick
