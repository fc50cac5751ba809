// Compares the ten tables with each other and with what names their ids.
#include "apps/contentcheck/LocaleCheck.h"

#include "orvane/ui/AlertWindow.h"
#include "pointclick/PCConstants.h"
#include "pointclick/hints/HintController.h"
#include "pointclick/menu/PCMenuController.h"
#include "pointclick/storytext/StoryTextController.h"

namespace Quenby::Brackmere {

const std::vector<std::string>& LocaleCheck::Languages() {
  static const std::vector<std::string> languages = {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"};
  return languages;
}

const std::set<std::string>& LocaleCheck::CodeIds() {
  using namespace Orvane;
  static const std::set<std::string> ids = {
      UI::AlertWindow::kYesTextId,
      UI::AlertWindow::kNoTextId,
      PointClick::PCMenuController::m_resetGameLocaleId,
      PointClick::PCMenuController::NameNeededLocaleId,
      PointClick::StoryTextController::PickInventoryPrefixId,
      PointClick::StoryTextController::PickInventoriesPrefixId,
      PointClick::HintController::NoHintLocaleId,
      // Named as literals where the alerts are opened (the menu's reset, a puzzleable's skip).
      "alert_reset_title",
      "alert_skip_puzzle",
      "alert_skip_need_item",
      "alert_skip_need_note",
  };
  return ids;
}

const std::vector<std::string>& LocaleCheck::CodePrefixes() {
  // "found_" + a note id (PCPickNote), "workshop_solved_" + a puzzleable id (the workshop),
  // "hint" + what follows it.
  static const std::vector<std::string> prefixes = {"found_", "workshop_solved_",
                                                    Orvane::PointClick::PCConstants::HintPrefix};
  return prefixes;
}

void LocaleCheck::Run(const ContentSet& content, Findings& findings) const {
  const auto& tables = content.Tables();
  std::set<std::string> all;
  for (const auto& [language, table] : tables)
    for (const auto& [id, text] : table) all.insert(id);
  for (const std::string& language : Languages()) {
    const std::string file = "locale/locale_" + language + ".txt";
    auto table = tables.find(language);
    if (table == tables.end()) {
      if (!content.Exists(file)) findings.Add(file, "table", "is missing");
      continue;
    }
    for (const std::string& id : all)
      if (!table->second.count(id)) findings.Add(file, "text id " + id, "missing in this language");
    for (const auto& [id, text] : table->second)
      if (text.empty()) findings.Add(file, "text id " + id, "is empty");
  }

  // Used: any string of a document equal to the id, an id the code names, or a code prefix
  // followed by a string of the content.
  std::set<std::string> strings;
  auto collect = [&](const ContentDocument& d) {
    ForEachString(d.json, [&](const std::string&, const std::string& text) { strings.insert(text); });
  };
  for (const ContentDocument& d : content.Templates()) collect(d);
  for (const ContentDocument& d : content.Scenes()) collect(d);
  for (const ContentDocument& d : content.Records()) collect(d);
  auto used = [&](const std::string& id) {
    if (strings.count(id) || CodeIds().count(id)) return true;
    for (const std::string& prefix : CodePrefixes()) {
      if (id.rfind(prefix, 0) != 0) continue;
      const std::string rest = id.substr(prefix.size());
      if (strings.count(rest)) return true;
    }
    return false;
  };
  for (const auto& [language, table] : tables)
    for (const auto& [id, text] : table)
      if (!used(id)) findings.Add("locale/locale_" + language + ".txt", "text id " + id, "nothing uses it");
}

}  // namespace Quenby::Brackmere
