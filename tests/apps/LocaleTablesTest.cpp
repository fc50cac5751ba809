// The shipped locale tables: every text id that the shipped documents name (each "m_textId" found
// in the JSON documents under assets/) and every id the code asks for is in all ten tables, each
// read cleanly by the locale reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "orvane/locale/LocaleCode.h"
#include "orvane/serialization/CJson.h"

namespace {

namespace fs = std::filesystem;
using Orvane::Serialization::CJson;

// Ids that code looks up rather than documents: alerts, statuses and the settings texts.
const std::vector<std::string> kCodeIds = {
    "menu_subtitle",    "menu_play",        "menu_settings",          "menu_reset",
    "settings_title",
    "settings_music",   "settings_effects", "settings_language",      "settings_close",
    "alert_yes",        "alert_no",         "alert_reset_title",
    "alert_reset_game", "alert_skip_puzzle", "alert_skip_need_item",  "alert_skip_need_note",
    // The workshop's status line: "workshop_solved_" and the id of the puzzleable solved.
    "workshop_solved_laserpath", "workshop_solved_tictactoe",
    // Item names are looked up by the item's id; the general wrong-item notice by the notice line.
    "gate_key", "shell", "gem_red", "gem_blue", "gem_green", "lens", "wrong_item_general",
    // Wrong-item notices are named by the objects (m_incorrectNotifId).
    "wrong_gate_shell", "wrong_cabinet_shell",
    // The name entry says so when the name is empty.
    "menu_name_needed",
    // Story hints are "hint" and their number; the puzzle hint is named by its puzzleable (HintLocaleId).
    "hint1", "hint2", "hint3", "hint4", "hint5", "hint_laser", "hint_none",
    // The story text: general wrong-item notices and the pick captions.
    "wrong_item_general2", "wrong_item_general3", "pick_inventory_prefix", "pick_inventories_prefix",
    // Story texts named by the places' state observers.
    "story_gate_locked", "story_gate_open", "story_lamp_lit", "story_stairs_closed", "story_lamp_empty",
    "story_lamp_burns",
    // The chapter's end: its title is written when the ending starts.
    "chapter_one_complete",
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CollectTextIds(const nlohmann::json& value, const std::string& where, std::map<std::string, std::string>& ids) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() == "m_textId" && it.value().is_string()) ids.emplace(it.value().get<std::string>(), where);
      else CollectTextIds(it.value(), where, ids);
    }
  } else if (value.is_array()) {
    for (const auto& element : value) CollectTextIds(element, where, ids);
  }
}

// Every text id named by a document under assets/, with the first file that names it. Documents
// are ".json" files (which must parse) and ".txt" files that are JSON; the locale tables are not
// documents.
std::map<std::string, std::string> DocumentTextIds(const fs::path& assets) {
  std::map<std::string, std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), assets);
    if (*relative.begin() == "locale") continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".json" && extension != ".txt") continue;
    const nlohmann::json document = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (document.is_discarded()) {
      if (extension == ".json") ADD_FAILURE() << relative << " is not valid JSON";
      continue;
    }
    CollectTextIds(document, relative.string(), ids);
  }
  return ids;
}

struct Table {
  std::unordered_map<std::string, std::string> texts;
  std::vector<std::string> problems;
  std::vector<std::string> repeated;
};

Table ReadTable(Engine::Resources& resources, const std::string& code) {
  Table table;
  const std::optional<std::string> text = resources.LoadText("locale/locale_" + code);
  if (!text) {
    table.problems.push_back("missing");
    return table;
  }
  CJson::ReadResult read = CJson::Read(*text);
  table.problems = read.problems;
  for (CJson::Entry& entry : read.entries)
    if (!table.texts.emplace(entry.key, entry.value).second) table.repeated.push_back(entry.key);
  return table;
}

std::vector<std::string> AllCodes() {
  std::vector<std::string> codes;
  for (int i = 0;; ++i) {
    const std::string name = Orvane::Locale::LocaleCodeName(static_cast<Orvane::Locale::LocaleCode>(i));
    if (name.empty()) break;
    codes.push_back(name);
  }
  return codes;
}

}  // namespace

TEST(LocaleTables, EveryTableHasEveryIdTheContentAndTheCodeUse) {
  const fs::path assets = BRACKMERE_ASSETS_DIR;
  std::map<std::string, std::string> needed = DocumentTextIds(assets);
  for (const std::string& id : kCodeIds) needed.emplace(id, "code");

  Engine::Resources resources(assets.string());
  const std::vector<std::string> codes = AllCodes();
  ASSERT_EQ(codes.size(), 10u);
  const Table english = ReadTable(resources, "en");
  for (const std::string& code : codes) {
    SCOPED_TRACE("locale_" + code);
    const Table table = ReadTable(resources, code);
    EXPECT_EQ(table.problems, std::vector<std::string>{});
    EXPECT_EQ(table.repeated, std::vector<std::string>{});
    for (const auto& [id, where] : needed) {
      const auto it = table.texts.find(id);
      if (it == table.texts.end()) ADD_FAILURE() << "no text for '" << id << "' (used by " << where << ")";
      else EXPECT_FALSE(it->second.empty()) << id;
    }
    // An id that English lacks is a typo of one that English has.
    for (const auto& [id, text] : table.texts) {
      EXPECT_TRUE(english.texts.count(id)) << "'" << id << "' is not in the English table";
      // The town's name stays as it is in every language.
      const auto source = english.texts.find(id);
      if (source != english.texts.end() && source->second.find("Brackmere") != std::string::npos) {
        EXPECT_NE(text.find("Brackmere"), std::string::npos) << id;
      }
    }
  }
}
