// Set-up, marker and tap of a language button.
#include "orvane/locale/SelectLocaleButton.h"

#include "orvane/locale/SelectLocaleController.h"

namespace Orvane::Locale {

void SelectLocaleButton::Setup(SelectLocaleController* controller, const std::string& id, const std::string& title) {
  m_controller.Reset(controller);
  m_id = id;
  if (m_text) m_text->SetText(title);
  // The object's trigger keeps its first tap entry, so a second handler would never hear a tap.
  if (m_tapHandler) return;
  m_tapHandler.emplace(GetSceneObject());
  m_tapHandler->SetTappable();
  Engine::Ref<SelectLocaleButton> self(this);
  m_tapHandler->OnTapListeners().push_back([self] {
    if (SelectLocaleButton* button = self.Get()) button->Tap();
  });
}

void SelectLocaleButton::SetSelected(bool flag) {
  if (m_selectedObj) m_selectedObj->SetActive(flag);
}

void SelectLocaleButton::Tap() {
  if (SelectLocaleController* controller = m_controller.Get()) controller->ChangeLanguage(m_id);
}

}  // namespace Orvane::Locale
