// Building the picker's buttons and moving its marker.
#include "orvane/locale/SelectLocaleController.h"

#include "engine/core/Log.h"
#include "orvane/locale/ILocaleSceneManager.h"
#include "orvane/locale/LocaleConstant.h"
#include "orvane/locale/SelectLocaleButton.h"

namespace Orvane::Locale {

// Setup rebuilds a list of name and button pairs, and the other methods search or walk it. It must
// run before ChangeLanguage can reach a scene manager, since it stores the one to call. Its last
// step goes through ChangeLanguage, so the first selection and later ones take the same path:
// manager first, then markers.
void SelectLocaleController::Setup(const std::vector<LocaleLangData>& languages, const std::string& selectedLang,
                                   ILocaleSceneManager* localeSceneManager) {
  m_localeManager = localeSceneManager;
  auto* managerComponent = dynamic_cast<Engine::Component*>(localeSceneManager);
  m_localeManagerIsComponent = managerComponent != nullptr;
  m_localeManagerRef.Reset(managerComponent);

  // Get() yields null for a button already destroyed, so only live ones are torn down.
  for (auto& [id, button] : m_buttons)
    if (SelectLocaleButton* old = button.Get()) old->GetSceneObject()->Destroy();
  m_buttons.clear();

  const std::string where = GetSceneObject() ? GetSceneObject()->ToString() : std::string("SelectLocaleController");
  if (!m_selectBtnTemplate || !m_selectBtnGroup) {
    Engine::Log::Error("SelectLocaleController on " + where + " has no " +
                       (m_selectBtnTemplate ? "m_selectBtnGroup" : "m_selectBtnTemplate") + "; no language buttons");
  } else {
    Engine::DocumentLoader loader(*GetWorld());
    for (const LocaleLangData& language : languages) {
      const std::string name = LocaleCodeName(language.m_code);
      // For codes named en, fr, en, the third finds the first's live button and is skipped,
      // leaving two.
      if (name.empty() || GetButton(name)) continue;  // outside the enum, or listed already
      Engine::SceneObject* copy = loader.Instantiate(*m_selectBtnTemplate, m_selectBtnGroup);
      if (!copy) {
        Engine::Log::Error("SelectLocaleController on " + where + ": the button template '" +
                           m_selectBtnTemplate->source + "' could not be built");
        // Every language uses this same template, so the loop stops; buttons already built stay.
        break;
      }
      copy->SetName("button_" + name);
      auto* button = copy->GetComponent<SelectLocaleButton>();
      if (!button) {
        Engine::Log::Error("SelectLocaleController on " + where + ": the button template '" +
                           m_selectBtnTemplate->source + "' has no SelectLocaleButton on its root");
        // The copy already sits under the group, so it is removed rather than left there unlisted.
        copy->Destroy();
        break;
      }
      button->Setup(this, name, std::string(LocaleConstant::LocaleString(language.m_code)));
      m_buttons.emplace_back(name, Engine::Ref<SelectLocaleButton>(button));
    }
  }
  // Runs even when no button was built, so the manager still receives the language.
  ChangeLanguage(selectedLang);
}

void SelectLocaleController::ChangeLanguage(const std::string& id) {
  // A manager that is not a component has no reference to test, so its non-null pointer alone
  // counts as live.
  const bool managerLive = m_localeManager && (!m_localeManagerIsComponent || m_localeManagerRef);
  if (managerLive) m_localeManager->ChangeLanguage(id);
  for (auto& [name, button] : m_buttons)
    if (SelectLocaleButton* live = button.Get()) live->SetSelected(name == id);
}

SelectLocaleButton* SelectLocaleController::GetButton(const std::string& id) const {
  for (const auto& [name, button] : m_buttons)
    if (name == id) return button.Get();
  return nullptr;
}

// Names stay listed even if their button has since been destroyed, whereas GetButton returns null
// for them.
std::vector<std::string> SelectLocaleController::ButtonIds() const {
  std::vector<std::string> ids;
  for (const auto& [name, button] : m_buttons) ids.push_back(name);
  return ids;
}

}  // namespace Orvane::Locale
