// A translated text in a scene: it names its text id and shows the text it is given.
#pragma once

#include <string>

#include "orvane/locale/ILocaleComponent.h"

namespace Orvane::Locale {

class ILocaleText : public ILocaleComponent {
 public:
  virtual std::string LocId() const = 0;
  virtual void SetLocText(const std::string& text) = 0;
};

}  // namespace Orvane::Locale
