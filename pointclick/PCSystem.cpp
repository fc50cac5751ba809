// Applying the saved settings at start and keeping the chosen language in them.
#include "pointclick/PCSystem.h"

#include "engine/core/Log.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCSettingsPersister.h"

namespace Orvane::PointClick {

// Hands the saved settings to the localization and audio systems at start, and carries the
// language back into the settings on a scene change. StartSystem fetches the three collaborators
// and pairs each raw pointer with a Ref; the getters give the pointer only while its Ref tests
// true, so their callers test for null. ApplyLanguage and ApplyVolumes read the settings pointer
// directly, which relies on StartSystem having checked it just before.
PCSettingsPersister* PCSystem::GetSettingsPersister() const { return m_settingsRef ? m_settingsPersister : nullptr; }
Locale::LocalizationManager* PCSystem::GetLocaleManager() const { return m_localeRef ? m_localeManager : nullptr; }
Audio::AudioSystem* PCSystem::GetAudioManager() const { return m_audioRef ? m_audioManager : nullptr; }

void PCSystem::StartSystem(Core::OrvaneEngine& gameEngine) {
  auto* persisters = gameEngine.GetSystem<Serialization::GamePersisters>(true);
  m_settingsPersister = persisters ? persisters->GetPersister<PCSettingsPersister>() : nullptr;
  m_settingsRef.Reset(m_settingsPersister);
  m_localeManager = gameEngine.GetSystem<Locale::LocalizationManager>(true);
  m_localeRef.Reset(m_localeManager);
  m_audioManager = gameEngine.GetSystem<Audio::AudioSystem>(true);
  m_audioRef.Reset(m_audioManager);
  if (!m_settingsPersister) {
    Engine::Log::Error("PCSystem finds no PCSettingsPersister: the saved settings are not applied");
    return;
  }
  ApplyLanguage();
  ApplyVolumes();
}

void PCSystem::ApplyLanguage() {
  Locale::LocalizationManager* locale = GetLocaleManager();
  if (!locale) return;
  const std::string& saved = m_settingsPersister->Lang();
  if (locale->HasLanguage(saved)) {
    locale->SetLang(saved);
    return;
  }
  // A language without a table would show no text at all.
  Engine::Log::Warning("saved language '" + saved + "' is not loaded, using '" + locale->GetDefaultLanguage() + "'");
  locale->SetLang(locale->GetDefaultLanguage());
}

void PCSystem::ApplyVolumes() {
  Audio::AudioSystem* audio = GetAudioManager();
  if (!audio) return;
  // The two managers are looked up separately, so a missing BgmManager still leaves the effect
  // volume applied.
  if (auto* bgm = audio->GetManager<Audio::BgmManager>()) bgm->SetVolume(m_settingsPersister->BgmVolume());
  else Engine::Log::Error("PCSystem finds no BgmManager: the saved music volume is not applied");
  if (auto* sfx = audio->GetManager<Audio::SfxManager>()) sfx->SetVolume(m_settingsPersister->SfxVolume());
  else Engine::Log::Error("PCSystem finds no SfxManager: the saved effect volume is not applied");
}

void PCSystem::OnChangeScene(int) {
  PCSettingsPersister* settings = GetSettingsPersister();
  Locale::LocalizationManager* locale = GetLocaleManager();
  // Changes the record in memory; the file follows when the persister's Save runs. After
  // ApplyLanguage has fallen back to the default, this replaces the saved code with whatever
  // language the localization then reports.
  if (settings && locale) settings->SetLang(locale->Lang());
}

}  // namespace Orvane::PointClick
