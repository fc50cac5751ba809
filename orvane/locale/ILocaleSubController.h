// A scene component that the locale manager sets up with the supported languages (a language
// picker, for example).
#pragma once

#include <string>
#include <vector>

#include "orvane/locale/ILocaleComponent.h"
#include "orvane/locale/LocaleLangData.h"

namespace Orvane::Locale {

class ILocaleSceneManager;

class ILocaleSubController : public ILocaleComponent {
 public:
  // `localeSceneManager` outlives the call for as long as its scene lives.
  virtual void Setup(const std::vector<LocaleLangData>& languages, const std::string& selectedLang,
                     ILocaleSceneManager* localeSceneManager) = 0;
};

}  // namespace Orvane::Locale
