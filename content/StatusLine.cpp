#include "content/StatusLine.h"

#include "engine/ui/Label.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Quenby::Brackmere {

void StatusLine::Show(std::string textId) {
  m_textId = std::move(textId);
  std::string text;
  if (!m_textId.empty()) {
    Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance();
    auto* locale = engine ? engine->GetSystem<Orvane::Locale::LocalizationManager>() : nullptr;
    text = locale ? locale->GetLocalizedText(m_textId) : m_textId;
  }
  SetLocText(text);
}

void StatusLine::SetLocText(const std::string& text) {
  if (m_text) m_text->SetText(m_textId.empty() ? std::string() : text);
}

}  // namespace Quenby::Brackmere
