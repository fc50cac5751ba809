// Every text every shipped label can show, in all ten languages, laid out in the label's box at
// the three screen shapes: none may overflow its box or have a word cut in two. The boxes are the
// engine's own layout of each document with its game components left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/apps/AssetsDir.h"

namespace {

using Engine::Json;
namespace fs = std::filesystem;

const char* const kLanguages[] = {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"};
const Engine::Vec2 kScreens[] = {{1920, 1080}, {1440, 1080}, {2560, 1080}};

using Table = std::map<std::string, std::string>;

std::map<std::string, Table> LoadTables() {
  std::map<std::string, Table> tables;
  for (const char* lang : kLanguages) {
    std::ifstream in(AssetsDir() / "locale" / (std::string("locale_") + lang + ".txt"));
    const Json j = Json::parse(in, nullptr, false);
    for (auto it = j.begin(); j.is_object() && it != j.end(); ++it)
      if (it.value().is_string()) tables[lang][it.key()] = it.value().get<std::string>();
  }
  return tables;
}

// What a label may show: its authored text, and the locale keys that components name next to a
// reference to it (its LocaleText, a state text, a controller's message).
struct LabelTexts {
  std::string authored;
  std::set<std::string> keys;
  std::vector<std::string> extra;  // texts the game puts in at run time (a player's name)
};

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

// Keeps what the layout needs (names, rectangles, labels, canvases) and gathers each label's texts
// by its path; texts named by a reference are kept under "@" and the reference.
Json Stripped(const Json& object, const std::string& path, const Table& english,
              std::map<std::string, LabelTexts>& texts) {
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
    std::vector<std::string> refs;
    CollectLabelRefs(c, refs);
    if (type == "LocaleText" || type == "PCLocaleText") {
      if (c.contains("m_textId")) texts[path].keys.insert(c["m_textId"].get<std::string>());
      continue;
    }
    for (const std::string& r : refs) CollectKeys(c, english, texts["@" + r].keys);
  }
  out["children"] = Json::array();
  for (const Json& child : object.value("children", Json::array())) {
    out["children"].push_back(Stripped(child, path + "/" + child.value("name", ""), english, texts));
  }
  return out;
}

}  // namespace

TEST(TextFit, EveryShippedLabelFitsEveryTextInEveryLanguageAtEveryShape) {
  const std::map<std::string, Table> tables = LoadTables();
  ASSERT_EQ(tables.size(), 10u);
  const Table& english = tables.at("en");

  std::vector<fs::path> documents;
  for (const auto& e : fs::directory_iterator(AssetsDir() / "scenes"))
    if (e.path().extension() == ".json") documents.push_back(e.path());
  for (const auto& e : fs::recursive_directory_iterator(AssetsDir() / "templates"))
    if (e.path().extension() == ".json") documents.push_back(e.path());
  std::sort(documents.begin(), documents.end());

  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  std::vector<std::string> misfits;
  size_t checked = 0;
  for (const fs::path& file : documents) {
    std::ifstream in(file);
    const Json doc = Json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << file;
    if (!doc.is_object() || (!doc.contains("roots") && !doc.contains("children"))) continue;  // not an object tree
    const bool scene = doc.contains("roots");
    // Templates are laid out as a place is: stretched over a canvas of the reference size.
    Json roots = Json::array();
    std::map<std::string, LabelTexts> texts;
    if (scene) {
      for (const Json& root : doc["roots"]) {
        const std::string name = root.value("name", "");
        roots.push_back(Stripped(root, name, english, texts));
      }
    } else {
      Json stripped = Stripped(doc, "FitCanvas/" + doc.value("name", ""), english, texts);
      roots.push_back(Json{{"name", "FitCanvas"}, {"components", Json::array({Json{{"type", "Canvas"}}})},
                           {"children", Json::array({stripped})}});
    }
    // References inside a template start below its root.
    auto pathOfRef = [&](const std::string& ref) {
      return scene ? ref : "FitCanvas/" + doc.value("name", "") + "/" + ref;
    };
    for (auto it = texts.begin(); it != texts.end();) {
      if (it->first.rfind("@", 0) == 0) {
        const std::string p = pathOfRef(it->first.substr(1));
        texts[p].keys.insert(it->second.keys.begin(), it->second.keys.end());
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
        if (!shown.authored.empty() && shown.keys.empty()) candidates.emplace_back("any", shown.authored);
        for (const std::string& extra : shown.extra) candidates.emplace_back("any", extra);
        for (const std::string& key : shown.keys)
          for (const char* lang : kLanguages)
            if (auto t = tables.at(lang).find(key); t != tables.at(lang).end()) candidates.emplace_back(lang, t->second);
        for (const auto& [lang, text] : candidates) {
          const Engine::TextBlock block = LayOutText(label->GetFont(), text, layoutBox, label->GetLayoutSettings());
          ++checked;
          if (!block.IsMisfit()) continue;
          misfits.push_back(file.filename().string() + " " + path + " [" + lang + "] at " +
                            std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)) +
                            " box " + std::to_string(static_cast<int>(box.x)) + "x" + std::to_string(static_cast<int>(box.y)) +
                            (block.brokeInsideWord ? " cuts a word" : " overflows") + " at size " +
                            std::to_string(block.fontSize) + ": \"" + text + "\"");
        }
      }
    }
  }
  EXPECT_GT(checked, 1000u);
  std::cerr << checked << " texts checked\n";
  for (const std::string& m : misfits) ADD_FAILURE() << m;
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit";
}
