// The game's engine-wide system: holds the build's store and link settings, and applies the saved
// language and volumes to the localization and audio systems when the systems start.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/core/ISystem.h"

namespace Orvane::Locale {
class LocalizationManager;
}
namespace Orvane::Audio {
class AudioSystem;
}

namespace Orvane::PointClick {

class PCSettingsPersister;

class PCSystem : public Engine::Component, public Core::ISystem {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("IsAmazon", &PCSystem::IsAmazon);
    f.Field("m_PPTosActive", &PCSystem::m_PPTosActive);
    f.Field("MoreAndroid1", &PCSystem::MoreAndroid1);
    f.Field("MoreAmazon1", &PCSystem::MoreAmazon1);
    f.Field("MoreIOS1", &PCSystem::MoreIOS1);
    f.Field("MoreAndroid2", &PCSystem::MoreAndroid2);
    f.Field("MoreAmazon2", &PCSystem::MoreAmazon2);
    f.Field("MoreIOS2", &PCSystem::MoreIOS2);
    f.Field("MoreAndroid3", &PCSystem::MoreAndroid3);
    f.Field("MoreAmazon3", &PCSystem::MoreAmazon3);
    f.Field("MoreIOS3", &PCSystem::MoreIOS3);
    f.Field("Facebook", &PCSystem::Facebook);
  }

  void InitSystem(Core::OrvaneEngine&) override {}
  // Fetches the settings persister, the localization and the audio system, and applies the saved
  // settings. A saved language without a loaded table gives the localization's default language;
  // each missing system is logged and skipped.
  void StartSystem(Core::OrvaneEngine& gameEngine) override;
  void UpdateSystem(float) override {}
  // Copies the current language into the settings, for the next save.
  void OnChangeScene(int index) override;

  // The build targets the alternative Android market.
  bool IsAmazon = false;
  // The privacy consent screen is in use.
  bool m_PPTosActive = false;
  // More-games links: one entry per number, a link per store.
  std::string MoreAndroid1, MoreAmazon1, MoreIOS1;
  std::string MoreAndroid2, MoreAmazon2, MoreIOS2;
  std::string MoreAndroid3, MoreAmazon3, MoreIOS3;
  // The game's social page.
  std::string Facebook;

  PCSettingsPersister* GetSettingsPersister() const;
  Locale::LocalizationManager* GetLocaleManager() const;
  Audio::AudioSystem* GetAudioManager() const;

 private:
  void ApplyLanguage();
  void ApplyVolumes();

  Engine::Ref<Engine::Component> m_settingsRef, m_localeRef, m_audioRef;
  PCSettingsPersister* m_settingsPersister = nullptr;
  Locale::LocalizationManager* m_localeManager = nullptr;
  Audio::AudioSystem* m_audioManager = nullptr;
};

}  // namespace Orvane::PointClick
