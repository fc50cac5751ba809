// Reads an assets folder strictly: the game's own readers forgive what the checker reports.
#include "apps/contentcheck/ContentSet.h"

#include "engine/platform/FileSystem.h"

#include <algorithm>
#include <filesystem>

namespace Quenby::Brackmere {

namespace fs = std::filesystem;

namespace {

// The files below `folder` with one of the extensions, sorted, as paths relative to `root`.
std::vector<std::string> FilesBelow(const fs::path& root, const std::string& folder, const std::string& extension,
                                    bool recursive) {
  std::vector<std::string> files;
  std::error_code ec;
  const fs::path dir = root / folder;
  // A missing folder gives an empty list and no finding.
  if (!fs::is_directory(dir, ec)) return files;
  // The extension is compared with its dot and in exact case. Paths are stored with forward
  // slashes on every platform, because Load and FindTemplate compare them with names written that
  // way.
  auto take = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      files.push_back(fs::relative(entry.path(), root).generic_string());
  };
  if (recursive)
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) take(entry);
  else
    for (const auto& entry : fs::directory_iterator(dir, ec)) take(entry);
  // Directory iteration has no fixed order; sorting makes the documents come out the same on each
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// Returns false after adding a finding, so callers just skip the file. The JSON is filled only on
// success.
bool ParseStrict(const fs::path& root, const std::string& file, Json& json, Findings& findings) {
  std::string text;
  // A true result from ReadFile is an error.
  if (Engine::PosixFileSystem().ReadFile((root / file).string(), text)) {
    findings.Add(file, "file", "cannot be read");
    return false;
  }
  try {
    // Parsed with the library's defaults, which refuse comments and trailing commas and throw at
    // the first fault.
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    findings.Add(file, "JSON", e.what());
    return false;
  }
  return true;
}

// Visits the parent before its children and builds the path from the names: a Gate inside Yard is
// visited as "Yard/Gate". An object without a name counts as "Object", so siblings can share a
// path. Values that are not objects are passed over.
void WalkObject(const Json& object, const std::string& path,
                const std::function<void(const Json&, const std::string&)>& visit) {
  if (!object.is_object()) return;
  const std::string name = object.value("name", std::string("Object"));
  const std::string here = path.empty() ? name : path + "/" + name;
  visit(object, here);
  if (auto it = object.find("children"); it != object.end() && it->is_array())
    for (const Json& child : *it) WalkObject(child, here, visit);
}

}  // namespace

// Reads the folders one after another and carries on past each bad file, so that one run reports
// as many faults as it can. What is left out of the set has a finding to show for it.
ContentSet ContentSet::Load(const std::string& root, Findings& findings) {
  ContentSet set;
  set.m_root = root;
  const fs::path base(root);
  for (const std::string& file : FilesBelow(base, "templates", ".json", true)) {
    Json json;
    if (ParseStrict(base, file, json, findings)) set.m_templates.push_back({file, std::move(json)});
  }
  for (const std::string& file : FilesBelow(base, "scenes", ".json", false)) {
    Json json;
    if (!ParseStrict(base, file, json, findings)) continue;
    // build.json lies among the scenes but is a list of names, so it goes to m_buildScenes and
    // never into m_scenes.
    if (file == "scenes/build.json") {
      if (!json.is_array()) {
        findings.Add(file, "scene list", "is not an array of scene names");
        continue;
      }
      // A wrong entry is reported and the good names around it are kept.
      for (const Json& name : json)
        if (name.is_string()) set.m_buildScenes.push_back(name.get<std::string>());
        else findings.Add(file, "scene list", "holds a value that is not a scene name");
      continue;
    }
    set.m_scenes.push_back({file, std::move(json)});
  }
  // The records are JSON too, in spite of their .txt extension.
  for (const std::string& file : FilesBelow(base, "scenedata", ".txt", false)) {
    Json json;
    if (ParseStrict(base, file, json, findings)) set.m_records.push_back({file, std::move(json)});
  }
  for (const std::string& file : FilesBelow(base, "locale", ".txt", false)) {
    Json json;
    if (!ParseStrict(base, file, json, findings)) continue;
    if (!json.is_object()) {
      findings.Add(file, "table", "is not a JSON object of text ids");
      continue;
    }
    std::string language = fs::path(file).stem().string();
    // Drops the prefix to get the language: "locale/locale_en.txt" has the stem "locale_en", and
    // from its 7th character on that is "en". A name without the prefix is used whole.
    if (language.rfind("locale_", 0) == 0) language = language.substr(7);
    std::map<std::string, std::string> table;
    // One value that is not a string drops the whole table, but the loop goes on so that each such
    // id is reported.
    bool strings = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (!it.value().is_string()) {
        findings.Add(file, "text id " + it.key(), "is not a string");
        strings = false;
      } else {
        table[it.key()] = it.value().get<std::string>();
      }
    }
    if (strings) set.m_tables[language] = std::move(table);
  }
  const std::string later = "checks/later_chapters.json";
  // The file is optional: without it the lists stay empty and nothing is reported.
  if (set.Exists(later)) {
    Json json;
    if (ParseStrict(base, later, json, findings)) {
      // "items" must be there; the other lists only when something waits for a later issue.
      auto readIds = [&](const char* key, const char* what, bool required, std::vector<std::string>& into) {
        // A missing key, a null and a document that is not an object all come out as null here.
        // For a list that is not required this means empty; for "items" it falls through to the
        // finding below.
        const Json ids = json.is_object() ? json.value(key, Json()) : Json();
        if (ids.is_null() && !required) return;
        if (!ids.is_array()) {
          findings.Add(later, key, std::string("is not an array of ") + what + " ids");
          return;
        }
        for (const Json& id : ids)
          if (id.is_string()) into.push_back(id.get<std::string>());
          else findings.Add(later, key, std::string("holds a value that is not an ") + what + " id");
      };
      readIds("items", "item", true, set.m_laterItems);
      readIds("notes", "note", false, set.m_laterNotes);
      readIds("awaited_items", "item", false, set.m_awaitedItems);
      readIds("places", "place", false, set.m_laterPlaces);
    }
  }
  return set;
}

// Adds ".json" unless the path already ends in it, so "templates/places/E1Yard" finds
// "templates/places/E1Yard.json". The size is tested first because size() - 5 would wrap round on
// a shorter path. The pointer leads into this set's own list and must not outlive the set.
const ContentDocument* ContentSet::FindTemplate(const std::string& path) const {
  std::string wanted = path;
  if (wanted.size() < 5 || wanted.compare(wanted.size() - 5, 5, ".json") != 0) wanted += ".json";
  for (const ContentDocument& document : m_templates)
    if (document.file == wanted) return &document;
  return nullptr;
}

// True only for a regular file; a folder, or a path that cannot be looked up, gives false instead
// of throwing.
bool ContentSet::Exists(const std::string& relativePath) const {
  std::error_code ec;
  return fs::is_regular_file(fs::path(m_root) / relativePath, ec);
}

bool ContentSet::IsFolder(const std::string& relativePath) const {
  std::error_code ec;
  return fs::is_directory(fs::path(m_root) / relativePath, ec);
}

// A document with a "roots" array is walked root by root; otherwise the document itself is taken
// as the one root object. Paths start afresh at each root.
void ContentSet::ForEachObject(const ContentDocument& document,
                               const std::function<void(const Json&, const std::string&)>& visit) {
  const Json& json = document.json;
  if (auto roots = json.find("roots"); json.is_object() && roots != json.end() && roots->is_array())
    for (const Json& root : *roots) WalkObject(root, "", visit);
  else
    WalkObject(json, "", visit);
}

// The site holds references, its path among them to a string that lives only during the visit, so
// a visitor that keeps anything must copy it. Entries that are not objects are skipped without a
// finding.
void ContentSet::ForEachComponent(const ContentDocument& document,
                                  const std::function<void(const ComponentSite&)>& visit) {
  ForEachObject(document, [&](const Json& object, const std::string& path) {
    if (auto it = object.find("components"); it != object.end() && it->is_array())
      for (const Json& component : *it)
        if (component.is_object()) visit(ComponentSite{document, path, object, component});
  });
}

// Goes through the templates first, then the scenes; the records are not walked.
void ContentSet::ForEachComponent(const std::function<void(const ComponentSite&)>& visit) const {
  for (const ContentDocument& document : m_templates) ForEachComponent(document, visit);
  for (const ContentDocument& document : m_scenes) ForEachComponent(document, visit);
}

// Array items keep the array's key, while an object inside sets its own: {"a": ["x", {"b": "y"}]}
// gives a with x, then b with y. Numbers, booleans and nulls are passed over.
void ForEachString(const Json& value, const std::function<void(const std::string&, const std::string&)>& visit,
                   const std::string& key) {
  if (value.is_string()) {
    visit(key, value.get<std::string>());
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) ForEachString(it.value(), visit, it.key());
  } else if (value.is_array()) {
    for (const Json& item : value) ForEachString(item, visit, key);
  }
}

}  // namespace Quenby::Brackmere
