/*
 * Remembers a text id and puts its translation on a label.
 */
#include "content/StatusLine.h"

#include "content/LocalizedText.h"
#include "engine/ui/Label.h"

namespace Quenby::Brackmere {

void StatusLine::Show(std::string textId) {
  // Set first, because SetLocText blanks the label while m_textId is empty.
  m_textId = std::move(textId);
  SetLocText(m_textId.empty() ? std::string() : LocalizedText(m_textId));
}

void StatusLine::SetLocText(const std::string& text) {
  if (m_text) m_text->SetText(m_textId.empty() ? std::string() : text);
}

}  // namespace Quenby::Brackmere
