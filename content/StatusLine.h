// A line of the title screen that shows one translated message at a time, chosen by the buttons
// (bound to Show with a text id); it follows language changes like any translated label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/locale/ILocaleText.h"

namespace Engine {
class Label;
}

namespace Quenby::Brackmere {

class StatusLine : public Engine::Component, public Orvane::Locale::ILocaleText {
 public:
  Engine::Label* m_text = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &StatusLine::m_text);
  }

  // Shows the text of this id in the current language; an empty id clears the line.
  void Show(std::string textId);

  std::string LocId() const override { return m_textId; }
  // Nothing chosen yet shows nothing, rather than the marker of a missing text.
  void SetLocText(const std::string& text) override;

 private:
  std::string m_textId;
};

}  // namespace Quenby::Brackmere
