// Collecting and filling a scene's translated texts.
#include "orvane/locale/LocaleSceneManager.h"

#include "engine/core/Log.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Orvane::Locale {

void LocaleSceneManager::StartSceneController(Core::ISceneStarter& sceneStarter) {
  Core::OrvaneEngine* host = sceneStarter.Engine();
  LocalizationManager* manager = host ? host->GetSystem<LocalizationManager>(true) : nullptr;
  if (!host) Engine::Log::Error("LocaleSceneManager: the scene has no OrvaneEngine; texts are not localized");
  // Called even with a null manager, so that whatever an earlier start collected is still dropped.
  StartWith(manager);
}

void LocaleSceneManager::StartWith(LocalizationManager* localeManager) {
  m_localeManager.Reset(localeManager);
  // Cleared ahead of the early returns: a start that fails leaves no pointers from the previous
  // one.
  m_localeTexts.clear();
  m_textRefs.clear();
  m_localeControllers.clear();
  if (!localeManager) return;
  if (!m_root) {
    Engine::Log::Error("LocaleSceneManager on " + GetSceneObject()->ToString() + " has no m_root; nothing is localized");
    return;
  }

  for (ILocaleComponent* component : m_root->GetComponents<ILocaleComponent>(Engine::Search::All)) {
    if (auto* text = dynamic_cast<ILocaleText*>(component)) {
      m_localeTexts.push_back(text);
      // Pushed in step with m_localeTexts, because SetLocaleTexts uses entry i here to guard text
      // i there.
      m_textRefs.emplace_back(dynamic_cast<Engine::Component*>(text));
    }
    // Not an else branch: a component that is both a text and a sub-controller is handled as both.
    if (auto* controller = dynamic_cast<ILocaleSubController*>(component)) {
      controller->Setup(localeManager->GetLanguages(), localeManager->Lang(), this);
      m_localeControllers.push_back(controller);
    }
  }
  // Runs after the whole walk, so texts found after a controller that switched the language in its
  // Setup are filled correctly too.
  SetLocaleTexts();
}

void LocaleSceneManager::ChangeLanguage(const std::string& langId) {
  LocalizationManager* manager = m_localeManager.Get();
  if (!manager) return;
  // The language must be set before the refill, since the look-up reads the manager's current one.
  manager->SetLang(langId);
  SetLocaleTexts();
}

void LocaleSceneManager::SetLocaleTexts() {
  LocalizationManager* manager = m_localeManager.Get();
  if (!manager) return;
  for (size_t i = 0; i < m_localeTexts.size(); ++i) {
    // Checked before the raw pointer is used, which would dangle once its component is destroyed.
    if (!m_textRefs[i]) continue;  // gone with its object
    m_localeTexts[i]->SetLocText(manager->GetLocalizedText(m_localeTexts[i]->LocId()));
  }
}

}  // namespace Orvane::Locale
