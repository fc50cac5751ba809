// Writing a translated text into its label.
#include "orvane/locale/LocaleText.h"

namespace Orvane::Locale {

void LocaleText::SetLocText(const std::string& text) {
  if (m_text) m_text->SetText(text);
}

}  // namespace Orvane::Locale
