// A scene's localization: fills every translated label below its root when the scene starts, sets
// up the language pickers there, and refills the labels when the language changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/ISceneController.h"
#include "orvane/locale/ILocaleSceneManager.h"
#include "orvane/locale/ILocaleSubController.h"
#include "orvane/locale/ILocaleText.h"

namespace Orvane::Locale {

class LocalizationManager;

class LocaleSceneManager : public Engine::Component, public Core::ISceneController, public ILocaleSceneManager {
 public:
  Engine::SceneObject* m_root = nullptr;  // the top of the part of the scene to localize

  template <class F>
  static void Describe(F& f) {
    f.Field("m_root", &LocaleSceneManager::m_root);
  }

  void InitSceneController(Core::ISceneStarter&) override {}
  // Takes the localization system from the host, collects the texts and sub-controllers below
  // m_root (inactive objects included), sets up the sub-controllers and fills the texts.
  void StartSceneController(Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float) override {}

  void ChangeLanguage(const std::string& langId) override;
  // Every kept text gets its text in the current language.
  void SetLocaleTexts();

  // The same start with the system given directly (null: none), for a scene without a host.
  void StartWith(LocalizationManager* localeManager);

  LocalizationManager* GetLocaleManager() const { return m_localeManager.Get(); }
  const std::vector<ILocaleText*>& LocaleTexts() const { return m_localeTexts; }
  const std::vector<ILocaleSubController*>& LocaleControllers() const { return m_localeControllers; }

 private:
  Engine::Ref<LocalizationManager> m_localeManager;
  // Each once, in hierarchy order; with the component of each so that one destroyed with its
  // object is skipped.
  std::vector<ILocaleText*> m_localeTexts;
  std::vector<Engine::Ref<Engine::Component>> m_textRefs;
  std::vector<ILocaleSubController*> m_localeControllers;
};

}  // namespace Orvane::Locale
