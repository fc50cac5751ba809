// What a scene's localization offers its sub-controllers: switching the language.
#pragma once

#include <string>

namespace Orvane::Locale {

class ILocaleSceneManager {
 public:
  virtual ~ILocaleSceneManager() = default;
  // Makes langId the current language and refills the scene's texts.
  virtual void ChangeLanguage(const std::string& langId) = 0;
};

}  // namespace Orvane::Locale
