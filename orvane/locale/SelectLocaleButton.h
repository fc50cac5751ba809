// One button of the language picker: shows a language's display name and a marker while that
// language is selected; a tap selects it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Locale {

class SelectLocaleController;

class SelectLocaleButton : public Engine::Component {
 public:
  Engine::SceneObject* m_selectedObj = nullptr;  // shown while this language is selected
  Engine::Label* m_text = nullptr;               // the language's display name

  template <class F>
  static void Describe(F& f) {
    f.Field("m_selectedObj", &SelectLocaleButton::m_selectedObj);
    f.Field("m_text", &SelectLocaleButton::m_text);
  }

  // Keeps the controller and the language name, shows `title` and makes the button's own object
  // tappable (once, however often it is set up).
  void Setup(SelectLocaleController* controller, const std::string& id, const std::string& title);
  void SetSelected(bool flag);
  // What a tap does: asks the controller to select this button's language.
  void Tap();

  const std::string& Id() const { return m_id; }
  SelectLocaleController* Controller() const { return m_controller.Get(); }

 private:
  Engine::Ref<SelectLocaleController> m_controller;
  std::string m_id;
  std::optional<UI::CGestureHandler> m_tapHandler;
};

}  // namespace Orvane::Locale
