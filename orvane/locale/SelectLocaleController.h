// The language picker: one button per supported language, built from a template under a group,
// with the current language's button marked.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Document.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/locale/ILocaleSubController.h"

namespace Orvane::Locale {

class ILocaleSceneManager;
class SelectLocaleButton;

class SelectLocaleController : public Engine::Component, public ILocaleSubController {
 public:
  std::shared_ptr<Engine::TemplateAsset> m_selectBtnTemplate;  // its root holds a SelectLocaleButton
  Engine::SceneObject* m_selectBtnGroup = nullptr;             // receives the buttons

  template <class F>
  static void Describe(F& f) {
    f.Field("m_selectBtnTemplate", &SelectLocaleController::m_selectBtnTemplate);
    f.Field("m_selectBtnGroup", &SelectLocaleController::m_selectBtnGroup);
  }

  // Builds "button_<name>" for every language in order (replacing the buttons of an earlier
  // set-up), then selects `selectedLang`.
  void Setup(const std::vector<LocaleLangData>& languages, const std::string& selectedLang,
             ILocaleSceneManager* localeSceneManager) override;
  // Switches the scene to `id` and marks the button of that exact name only.
  void ChangeLanguage(const std::string& id);

  // The button of a language name, or null.
  SelectLocaleButton* GetButton(const std::string& id) const;
  // The language names of the buttons, in creation order.
  std::vector<std::string> ButtonIds() const;

 private:
  ILocaleSceneManager* m_localeManager = nullptr;
  // The scene manager's component when it is one, so that a manager gone with its object is not
  // called.
  Engine::Ref<Engine::Component> m_localeManagerRef;
  bool m_localeManagerIsComponent = false;
  std::vector<std::pair<std::string, Engine::Ref<SelectLocaleButton>>> m_buttons;
};

}  // namespace Orvane::Locale
