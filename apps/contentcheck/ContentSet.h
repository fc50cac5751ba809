// The game's content as the checks see it: every document of an assets folder parsed strictly,
// with walks over their objects and components. Files that do not parse are findings.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/contentcheck/Findings.h"

namespace Quenby::Brackmere {

using Json = nlohmann::ordered_json;

// One parsed file; `file` is its path below the assets folder ("templates/places/E1Yard.json").
struct ContentDocument {
  std::string file;
  Json json;
};

// One component met on a walk: its document, the object's path in it and the component itself.
struct ComponentSite {
  const ContentDocument& document;
  const std::string& objectPath;
  const Json& object;
  const Json& component;
  std::string Type() const { return component.value("type", std::string()); }
};

class ContentSet {
 public:
  // Reads the folder; what cannot be read or parsed is added to `findings`.
  static ContentSet Load(const std::string& root, Findings& findings);

  const std::string& Root() const { return m_root; }
  const std::vector<ContentDocument>& Templates() const { return m_templates; }
  const std::vector<ContentDocument>& Scenes() const { return m_scenes; }
  const std::vector<ContentDocument>& Records() const { return m_records; }
  // Language code ("en") to its table of text ids; a table that is not a strict JSON object of
  // strings is left out (and is a finding).
  const std::map<std::string, std::map<std::string, std::string>>& Tables() const { return m_tables; }
  // The scene names of scenes/build.json.
  const std::vector<std::string>& BuildScenes() const { return m_buildScenes; }
  // Items that places still to be made will need (checks/later_chapters.json, "items"): given now,
  // needed by nothing yet, and no fault for that.
  const std::vector<std::string>& LaterChapterItems() const { return m_laterItems; }
  // Notes that a place needs now and a place still to be made gives ("notes"): needed, given
  // nowhere yet, and no fault for that.
  const std::vector<std::string>& LaterChapterNotes() const { return m_laterNotes; }
  // Items that a place needs now and a place still to be made gives ("awaited_items"): needed,
  // given nowhere yet, and no fault for that.
  const std::vector<std::string>& AwaitedItems() const { return m_awaitedItems; }
  // Places whose way in a later issue builds ("places"): no exit leads to them yet.
  const std::vector<std::string>& LaterChapterPlaces() const { return m_laterPlaces; }

  // The template at a content path ("templates/places/E1Yard", extension optional); null if none.
  const ContentDocument* FindTemplate(const std::string& path) const;
  // Whether a file exists below the folder.
  bool Exists(const std::string& relativePath) const;
  bool IsFolder(const std::string& relativePath) const;

  // Every component of the templates and scenes, depth first.
  void ForEachComponent(const std::function<void(const ComponentSite&)>& visit) const;
  static void ForEachComponent(const ContentDocument& document, const std::function<void(const ComponentSite&)>& visit);
  // Every object of a document with its path, depth first.
  static void ForEachObject(const ContentDocument& document,
                            const std::function<void(const Json& object, const std::string& path)>& visit);

 private:
  std::string m_root;
  std::vector<ContentDocument> m_templates;
  std::vector<ContentDocument> m_scenes;
  std::vector<ContentDocument> m_records;
  std::map<std::string, std::map<std::string, std::string>> m_tables;
  std::vector<std::string> m_buildScenes;
  std::vector<std::string> m_laterItems;
  std::vector<std::string> m_laterNotes;
  std::vector<std::string> m_awaitedItems;
  std::vector<std::string> m_laterPlaces;
};

// Every string value below `value`, with the key that holds it (the array's key for array items).
void ForEachString(const Json& value, const std::function<void(const std::string& key, const std::string& text)>& visit,
                   const std::string& key = {});

}  // namespace Quenby::Brackmere
