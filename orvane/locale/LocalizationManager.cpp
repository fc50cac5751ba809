// Loading of the locale tables and the text look-up with its fallback.
#include "orvane/locale/LocalizationManager.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "orvane/locale/LocaleConstant.h"
#include "orvane/serialization/CJson.h"

namespace Orvane::Locale {

void LocalizationManager::InitSystem(Core::OrvaneEngine&) { LoadTables(); }

void LocalizationManager::LoadTables() {
  m_localizedTexts.clear();
  Engine::Resources* resources = GetWorld() ? GetWorld()->GetServices().resources : nullptr;
  if (!resources) Engine::Log::Error("LocalizationManager has no resources: every locale table is empty");

  // A language listed twice keeps its first place; one outside the enum has no name to load.
  std::vector<LocaleLangData> languages;
  std::unordered_set<std::string> seen;
  for (const LocaleLangData& language : m_languages) {
    const std::string name = LocaleCodeName(language.m_code);
    if (name.empty()) {
      Engine::Log::Error("LocalizationManager: unknown language code " +
                         std::to_string(static_cast<int32_t>(language.m_code)) + "; skipped");
      continue;
    }
    if (!seen.insert(name).second) {
      Engine::Log::Error("LocalizationManager: language '" + name + "' is listed more than once; the first is kept");
      continue;
    }
    languages.push_back(language);
  }
  m_languages = std::move(languages);

  for (const LocaleLangData& language : m_languages) {
    const std::string name = LocaleCodeName(language.m_code);
    const std::string path = m_path + "/" + m_prefix + name;
    TextTable& table = m_localizedTexts[name];
    // A table that is missing or unreadable stays empty, or keeps what could be read, so its
    // look-ups fall back to the default language and the other languages are unaffected.
    const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
    if (!text) {
      if (resources)
        Engine::Log::Error("LocalizationManager: cant find locale table '" + path + "' for language '" + name +
                           "'; its texts fall back to '" + m_defaultLanguage + "'");
      continue;
    }
    Serialization::CJson::ReadResult read = Serialization::CJson::Read(*text);
    for (const std::string& problem : read.problems)
      Engine::Log::Error("LocalizationManager: cant read locale table '" + path + "': " + problem);
    for (Serialization::CJson::Entry& entry : read.entries) {
      if (table.count(entry.key)) {
        Engine::Log::Error("LocalizationManager: locale table '" + path + "' repeats the id '" + entry.key +
                           "'; the first text is kept");
        continue;
      }
      table.emplace(std::move(entry.key), std::move(entry.value));
    }
  }

  if (!m_localizedTexts.count(m_defaultLanguage))
    Engine::Log::Error("LocalizationManager: the default language '" + m_defaultLanguage +
                       "' is not among the supported languages");
  if (m_lang.empty()) SetLang(m_defaultLanguage);
}

void LocalizationManager::SetLang(const std::string& lang) {
  m_lang = lang;
  // The line breaker knows languages by their standard tags; ours differ for two of them.
  const std::string tag = lang == "jp" ? "ja" : lang == "ch" ? "zh" : lang;
  Engine::SetTextLanguage(lang, tag);
}

std::string LocalizationManager::GetLocalizedText(const std::string& textId) const {
  const std::string notFound(LocaleConstant::NotFoundLocaleText);
  if (textId.empty()) return notFound;
  const auto current = m_localizedTexts.find(m_lang);
  if (current == m_localizedTexts.end()) return notFound;
  if (auto it = current->second.find(textId); it != current->second.end()) return it->second;
  if (const auto fallback = m_localizedTexts.find(m_defaultLanguage); fallback != m_localizedTexts.end())
    if (auto it = fallback->second.find(textId); it != fallback->second.end()) return it->second;
  return notFound;
}

}  // namespace Orvane::Locale
