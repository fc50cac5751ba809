// A translated label: names its text id and writes the looked-up text into its label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "orvane/locale/ILocaleText.h"

namespace Orvane::Locale {

class LocaleText : public Engine::Component, public ILocaleText {
 public:
  Engine::Label* m_text = nullptr;  // the label to fill
  std::string m_textId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &LocaleText::m_text);
    f.Field("m_textId", &LocaleText::m_textId);
  }

  std::string LocId() const override { return m_textId; }
  // Sets the label's text; without a label nothing is shown.
  void SetLocText(const std::string& text) override;
};

}  // namespace Orvane::Locale
