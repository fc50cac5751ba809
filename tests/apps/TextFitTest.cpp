// Every text every shipped label can show, in all ten languages, laid out in the label's box at
// the three screen shapes: none may overflow its box or have a word cut in two. The boxes are the
// engine's own layout of each document with its game components left out. A label's texts are its
// authored text and the ids components name next to it, and, for the labels that code fills (the
// captions, hint pages, log line, alerts, the name's refusals), the ids read from the records that
// feed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/ui/AlertWindow.h"
#include "pointclick/hints/HintController.h"
#include "pointclick/hints/HintPersister.h"
#include "pointclick/inventory/InventoryView.h"
#include "pointclick/menu/PCMenuController.h"
#include "pointclick/storytext/StoryTextController.h"
#include "tests/apps/AssetsDir.h"

namespace {

using Engine::Json;
namespace fs = std::filesystem;
namespace PC = Orvane::PointClick;

const char* const kLanguages[] = {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"};
const Engine::Vec2 kScreens[] = {{1920, 1080}, {1440, 1080}, {2560, 1080}};

using Table = std::map<std::string, std::string>;
using Tables = std::map<std::string, Table>;

Tables LoadTables() {
  Tables tables;
  for (const char* lang : kLanguages) {
    std::ifstream in(AssetsDir() / "locale" / (std::string("locale_") + lang + ".txt"));
    const Json j = Json::parse(in, nullptr, false);
    for (auto it = j.begin(); j.is_object() && it != j.end(); ++it)
      if (it.value().is_string()) tables[lang][it.key()] = it.value().get<std::string>();
  }
  return tables;
}

// What a label may show: its authored text, the locale ids it shows, and texts put together at run
// time: the same in every language (a player's name) or one per language (a pick caption).
struct LabelTexts {
  std::string authored;
  std::set<std::string> keys;
  std::vector<std::string> extra;
  std::map<std::string, std::vector<std::string>> composed;  // by language

  void Add(const LabelTexts& more) {
    keys.insert(more.keys.begin(), more.keys.end());
    extra.insert(extra.end(), more.extra.begin(), more.extra.end());
    for (const auto& [lang, texts] : more.composed) composed[lang].insert(composed[lang].end(), texts.begin(), texts.end());
  }
};

// Every string found under `field` at any depth of `value` (a single id or a list of ids).
void FieldStrings(const Json& value, const std::string& field, std::vector<std::string>& out) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() != field) {
        FieldStrings(it.value(), field, out);
      } else if (it.value().is_string()) {
        out.push_back(it.value().get<std::string>());
      } else if (it.value().is_array()) {
        for (const Json& v : it.value())
          if (v.is_string()) out.push_back(v.get<std::string>());
      }
    }
  } else if (value.is_array()) {
    for (const Json& v : value) FieldStrings(v, field, out);
  }
}

// The shipped documents: engine scenes and templates.
struct Documents {
  std::vector<std::pair<fs::path, Json>> all;

  // Calls `f` with every component of `type` in every document.
  void ForEach(const std::string& type, const std::function<void(const Json&)>& f) const {
    const std::function<void(const Json&)> walk = [&](const Json& object) {
      if (!object.is_object()) return;
      for (const Json& c : object.value("components", Json::array()))
        if (c.value("type", "") == type) f(c);
      for (const Json& child : object.value("children", Json::array())) walk(child);
    };
    for (const auto& [file, doc] : all) {
      if (doc.contains("roots"))
        for (const Json& root : doc["roots"]) walk(root);
      else
        walk(doc);
    }
  }
  // The ids that components of `type` hold in `field`, over all documents.
  std::set<std::string> Ids(const std::string& type, const std::string& field) const {
    std::vector<std::string> ids;
    ForEach(type, [&](const Json& c) { FieldStrings(c, field, ids); });
    return {ids.begin(), ids.end()};
  }
};

// A label that code fills: the component of `type` names it in `labelField`, and `texts` says what
// the code can put there, read from the records that feed it where they say it.
struct CodeFilledLabel {
  const char* type;
  const char* labelField;
  std::function<LabelTexts(const Json& component, const Documents&, const Tables&)> texts;
};

LabelTexts Keys(std::set<std::string> keys) {
  LabelTexts t;
  t.keys = std::move(keys);
  return t;
}

void Insert(std::set<std::string>& into, const std::set<std::string>& more) { into.insert(more.begin(), more.end()); }

// The pick captions: the prefix and the names of the items one pick gives, joined as the story
// text joins them.
void AddPickCaptions(const Documents& docs, const Tables& tables, LabelTexts& texts) {
  docs.ForEach("PCPickInventory", [&](const Json& c) {
    std::vector<std::string> items;
    if (c.contains("m_inventoryData")) FieldStrings(c["m_inventoryData"], "m_inventoryId", items);
    if (c.contains("m_otherInventoriesData")) FieldStrings(c["m_otherInventoriesData"], "m_inventoryId", items);
    if (items.empty()) return;
    for (const auto& [lang, table] : tables) {
      const char* prefix =
          items.size() < 2 ? PC::StoryTextController::PickInventoryPrefixId : PC::StoryTextController::PickInventoriesPrefixId;
      std::string caption = table.count(prefix) ? table.at(prefix) : prefix;
      for (size_t i = 0; i < items.size(); ++i)
        caption += (i ? ", " : "") + (table.count(items[i]) ? table.at(items[i]) : items[i]);
      texts.composed[lang].push_back(caption);
    }
  });
}

const std::vector<CodeFilledLabel>& CodeFilledLabels() {
  static const std::vector<CodeFilledLabel> labels = {
      // The story caption: remarks, state texts, wrong-item notices (the objects' own and the
      // general ones) and pick captions.
      {"StoryTextView", "m_text",
       [](const Json&, const Documents& docs, const Tables& tables) {
         LabelTexts t = Keys(docs.Ids("PCStoryText", "m_textId"));
         for (const char* field : {"m_unsolvedId", "m_startSolveId", "m_doneSolveId"}) Insert(t.keys, docs.Ids("PCStateText", field));
         for (const char* type : {"PCNeedInventory", "PCNeedUnorderedInventory"}) Insert(t.keys, docs.Ids(type, "m_incorrectNotifId"));
         Insert(t.keys, docs.Ids("StoryTextController", "m_incorrectNotifIds"));
         AddPickCaptions(docs, tables, t);
         return t;
       }},
      // The story hints: "hint" and each number the hint record counts, the hint each puzzle takes
      // off, and the page shown once every hint has gone.
      {"HintView", "m_hintText",
       [](const Json&, const Documents& docs, const Tables&) {
         LabelTexts t = Keys(docs.Ids("PCHintRemover", "m_id"));
         docs.ForEach("HintPersister", [&](const Json& c) {
           for (int32_t n = 1; n <= c.value("m_hintCount", 0); ++n) t.keys.insert(PC::HintPersister::HintId(n));
         });
         t.keys.insert(PC::HintController::NoHintLocaleId);
         return t;
       }},
      // A puzzle's own hint page.
      {"HintPuzzleView", "Text",
       [](const Json&, const Documents& docs, const Tables&) { return Keys(docs.Ids("Puzzleable", "HintLocaleId")); }},
      // The line above the bar: a selected item's name (every item the sprite records know, and
      // every item picked), or the new-diary notice.
      {"InventoryLog", "m_text",
       [](const Json&, const Documents& docs, const Tables&) {
         LabelTexts t;
         docs.ForEach("SpriteManager", [&](const Json& c) {
           std::vector<std::string> ids;
           FieldStrings(c.value("m_sprites", Json::array()), "m_id", ids);
           t.keys.insert(ids.begin(), ids.end());
         });
         Insert(t.keys, docs.Ids("PCPickInventory", "m_inventoryId"));
         t.extra.push_back(PC::InventoryView::NewDiaryText);
         return t;
       }},
      // The alert's questions and refusals: the reset question, and a puzzle's skip (asked, or
      // refused for a missing note or item).
      {"AlertWindow", "m_message",
       [](const Json&, const Documents&, const Tables&) {
         return Keys({PC::PCMenuController::m_resetGameLocaleId, "alert_skip_puzzle", "alert_skip_need_item",
                      "alert_skip_need_note"});
       }},
      {"AlertWindow", "m_title", [](const Json&, const Documents&, const Tables&) { return Keys({"alert_reset_title"}); }},
      {"AlertButton", "m_text",
       [](const Json&, const Documents&, const Tables&) {
         return Keys({Orvane::UI::AlertWindow::kYesTextId, Orvane::UI::AlertWindow::kNoTextId});
       }},
      // Why a name was refused.
      {"PCMenuController", "m_nameMessage",
       [](const Json&, const Documents&, const Tables&) { return Keys({PC::PCMenuController::NameNeededLocaleId}); }},
      // The workshop's status line: "workshop_solved_" and the puzzleable solved.
      {"WorkshopPlace", "m_status",
       [](const Json& c, const Documents&, const Tables&) {
         LabelTexts t;
         std::vector<std::string> ids;
         for (const Json& entity : c.value("m_entities", Json::array()))
           FieldStrings(entity.value("m_puzzleables", Json::array()), "m_id", ids);
         for (const std::string& id : ids) t.keys.insert("workshop_solved_" + id);
         return t;
       }},
  };
  return labels;
}

void CollectKeys(const Json& value, const Table& english, std::set<std::string>& keys) {
  if (value.is_string() && english.count(value.get<std::string>())) keys.insert(value.get<std::string>());
  else if (value.is_structured())
    for (const Json& v : value) CollectKeys(v, english, keys);
}

void CollectLabelRefs(const Json& value, std::vector<std::string>& refs) {
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    if (s.size() > 6 && s.compare(s.size() - 6, 6, ":Label") == 0) refs.push_back(s.substr(0, s.size() - 6));
  } else if (value.is_structured()) {
    for (const Json& v : value) CollectLabelRefs(v, refs);
  }
}

// What the layout of one document needs, and what each of its labels may show.
struct Stripper {
  const Documents& docs;
  const Tables& tables;
  std::map<std::string, LabelTexts> texts;  // by path; texts named by a reference under "@" and the reference
  std::set<std::pair<std::string, std::string>>* filledFound;  // (type, field) of code-filled labels seen

  // Keeps names, rectangles, labels and canvases, and gathers each label's texts.
  Json Strip(const Json& object, const std::string& path) {
    const Table& english = tables.at("en");
    Json out = Json::object();
    if (!object.is_object()) return out;
    out["name"] = object.value("name", "");
    if (object.contains("rect")) out["rect"] = object["rect"];
    if (object.contains("active")) out["active"] = object["active"];
    out["components"] = Json::array();
    for (const Json& c : object.value("components", Json::array())) {
      const std::string type = c.value("type", "");
      if (type == "Label" || type == "Canvas") {
        out["components"].push_back(c);
        if (type == "Label") texts[path].authored = c.value("text", "");
      }
      // Components that set the text of the label on their own object.
      if (type == "LocaleText" || type == "PCLocaleText" || type == "DiaryText") {
        if (c.contains("m_textId")) texts[path].keys.insert(c["m_textId"].get<std::string>());
        continue;
      }
      for (const CodeFilledLabel& filled : CodeFilledLabels()) {
        if (type != filled.type || !c.contains(filled.labelField)) continue;
        std::vector<std::string> refs;
        CollectLabelRefs(c[filled.labelField], refs);
        for (const std::string& r : refs) texts["@" + r].Add(filled.texts(c, docs, tables));
        if (!refs.empty()) filledFound->emplace(filled.type, filled.labelField);
      }
      std::vector<std::string> refs;
      CollectLabelRefs(c, refs);
      for (const std::string& r : refs) CollectKeys(c, english, texts["@" + r].keys);
    }
    out["children"] = Json::array();
    for (const Json& child : object.value("children", Json::array()))
      out["children"].push_back(Strip(child, path + "/" + child.value("name", "")));
    return out;
  }
};

std::string Misfit(const fs::path& file, const std::string& path, const std::string& lang, Engine::Vec2 screen,
                   Engine::Vec2 box, const Engine::TextBlock& block, const std::string& text) {
  const auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
  return file.filename().string() + " " + path + " [" + lang + "] at " + whole(screen.x) + "x" + whole(screen.y) +
         " box " + whole(box.x) + "x" + whole(box.y) + (block.brokeInsideWord ? " cuts a word" : " overflows") +
         " at size " + std::to_string(block.fontSize) + ": \"" + text + "\"";
}

}  // namespace

TEST(TextFit, EveryShippedLabelFitsEveryTextInEveryLanguageAtEveryShape) {
  const Tables tables = LoadTables();
  ASSERT_EQ(tables.size(), 10u);
  const Table& english = tables.at("en");

  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(AssetsDir() / "scenes"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  for (const auto& e : fs::recursive_directory_iterator(AssetsDir() / "templates"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  Documents docs;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    Json doc = Json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << file;
    if (!doc.is_object() || (!doc.contains("roots") && !doc.contains("children"))) continue;  // not an object tree
    docs.all.emplace_back(file, std::move(doc));
  }

  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  // Line breaking follows the language read, as in the game.
  Orvane::Locale::LocalizationManager localization;
  std::vector<std::string> misfits;
  std::set<std::pair<std::string, std::string>> filledFound;
  size_t checked = 0;
  for (const auto& [file, doc] : docs.all) {
    const bool scene = doc.contains("roots");
    // Templates are laid out as a place is: stretched over a canvas of the reference size.
    Json roots = Json::array();
    Stripper stripper{docs, tables, {}, &filledFound};
    if (scene) {
      for (const Json& root : doc["roots"]) roots.push_back(stripper.Strip(root, root.value("name", "")));
    } else {
      Json stripped = stripper.Strip(doc, "FitCanvas/" + doc.value("name", ""));
      roots.push_back(Json{{"name", "FitCanvas"}, {"components", Json::array({Json{{"type", "Canvas"}}})},
                           {"children", Json::array({stripped})}});
    }
    std::map<std::string, LabelTexts>& texts = stripper.texts;
    // References inside a template start below its root.
    auto pathOfRef = [&](const std::string& ref) {
      return scene ? ref : "FitCanvas/" + doc.value("name", "") + "/" + ref;
    };
    for (auto it = texts.begin(); it != texts.end();) {
      if (it->first.rfind("@", 0) == 0) {
        const LabelTexts named = it->second;
        texts[pathOfRef(it->first.substr(1))].Add(named);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
    // The keeper's letter with the longest name of wide letters a player can type.
    if (file.stem() == "E4Desk") {
      std::string wide, cyrillic;
      for (int i = 0; i < 24; ++i) wide += "Ŵ", cyrillic += "М";
      texts["FitCanvas/E4Desk/Letter/Name"].extra = {wide, cyrillic};
    }

    for (const Engine::Vec2 screen : kScreens) {
      Engine::World world;
      Engine::DocumentLoader loader(world, registry);
      loader.InstantiateRoots(Json{{"roots", roots}}, file.string());
      Engine::LayoutWorld(world, screen);
      for (const auto& [path, shown] : texts) {
        Engine::SceneObject* object = world.Find(path);
        Engine::Label* label = object ? object->GetComponent<Engine::Label>() : nullptr;
        if (!label) continue;
        const Engine::Vec2 box = object->GetRect()->GetSize();
        Engine::Vec2 layoutBox = box;
        if (label->m_heightFollowsText) layoutBox.y = 1.0e6f;
        std::vector<std::pair<std::string, std::string>> candidates;  // language, text
        const bool onlyAuthored = shown.keys.empty() && shown.extra.empty() && shown.composed.empty();
        if (!shown.authored.empty() && onlyAuthored) candidates.emplace_back("any", shown.authored);
        for (const char* lang : kLanguages) {
          for (const std::string& extra : shown.extra) candidates.emplace_back(lang, extra);
          for (const std::string& key : shown.keys)
            if (auto t = tables.at(lang).find(key); t != tables.at(lang).end()) candidates.emplace_back(lang, t->second);
          if (auto c = shown.composed.find(lang); c != shown.composed.end())
            for (const std::string& text : c->second) candidates.emplace_back(lang, text);
        }
        for (const auto& [lang, text] : candidates) {
          localization.SetLang(lang == "any" ? "en" : lang);
          const Engine::TextBlock block = LayOutText(label->GetFont(), text, layoutBox, label->GetLayoutSettings());
          ++checked;
          if (block.IsMisfit()) misfits.push_back(Misfit(file, path, lang, screen, box, block, text));
        }
      }
    }
  }
  Engine::SetTextLanguage("", "");
  // Each code-filled label is found in the documents, and each id the table gives it is a text.
  for (const CodeFilledLabel& filled : CodeFilledLabels())
    EXPECT_TRUE(filledFound.count({filled.type, filled.labelField})) << "no " << filled.type << " names its " << filled.labelField;
  for (const CodeFilledLabel& filled : CodeFilledLabels())
    docs.ForEach(filled.type, [&](const Json& c) {
      for (const std::string& key : filled.texts(c, docs, tables).keys)
        EXPECT_TRUE(english.count(key)) << filled.type << "." << filled.labelField << " would show the unknown id " << key;
    });
  EXPECT_GT(checked, 1000u);
  std::cerr << checked << " texts checked\n";
  for (const std::string& m : misfits) ADD_FAILURE() << m;
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit";
}
