// The engine-wide localization system: reads one text table per supported language when it is
// created, keeps the current language and answers text look-ups by id.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/ISystem.h"
#include "orvane/locale/LocaleLangData.h"

namespace Orvane::Locale {

class LocalizationManager : public Engine::Component, public Core::ISystem {
 public:
  using TextTable = std::unordered_map<std::string, std::string>;

  LocalizationManager() = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_languages", &LocalizationManager::m_languages);
    f.Field("m_path", &LocalizationManager::m_path);
    f.Field("m_prefix", &LocalizationManager::m_prefix);
    f.Field("m_defaultLanguage", &LocalizationManager::m_defaultLanguage);
  }

  // The text of `textId` in the current language, else in the default language, else "??".
  // A current language without a table gives "??" for every id.
  std::string GetLocalizedText(const std::string& textId) const;

  // The current language's name ("en", "fr", ...).
  const std::string& Lang() const { return m_lang; }
  // Also tells the engine's text layout which language it lays out.
  void SetLang(const std::string& lang);

  // The supported languages in picker order, repeats removed once the tables are loaded.
  const std::vector<LocaleLangData>& GetLanguages() const { return m_languages; }
  void SetLanguages(std::vector<LocaleLangData> languages) { m_languages = std::move(languages); }
  const std::string& GetDefaultLanguage() const { return m_defaultLanguage; }
  void SetDefaultLanguage(const std::string& language) { m_defaultLanguage = language; }
  void SetPath(const std::string& path) { m_path = path; }
  void SetPrefix(const std::string& prefix) { m_prefix = prefix; }

  // Whether a table was registered for the language (an empty one counts).
  bool HasLanguage(const std::string& lang) const { return m_localizedTexts.count(lang) != 0; }

  // Loads the tables; the other three operations do nothing.
  void InitSystem(Core::OrvaneEngine& gameEngine) override;
  void StartSystem(Core::OrvaneEngine&) override {}
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}

  // Reads the table of every listed language from the world's resources ("locale/locale_en", ...),
  // replacing what was loaded before.
  void LoadTables();

 private:
  std::vector<LocaleLangData> m_languages;
  std::string m_path = "locale";
  std::string m_prefix = "locale_";
  std::unordered_map<std::string, TextTable> m_localizedTexts;
  std::string m_defaultLanguage = "en";
  std::string m_lang;  // the default language once the tables are loaded, unless set before
};

}  // namespace Orvane::Locale
