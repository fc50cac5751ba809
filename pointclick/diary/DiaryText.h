// A text on a diary page: its label shows the localized text of m_textId.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Orvane::PointClick {

class DiaryText : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_textId", &DiaryText::m_textId);
  }

  const std::string& GetTextId() const { return m_textId; }
  void SetTextId(std::string textId) { m_textId = std::move(textId); }
  // Puts the text on the label of its object (nothing without one).
  void SetText(const std::string& text);

 private:
  std::string m_textId;
};

}  // namespace Orvane::PointClick
