// Follows the exits from the first place and matches each puzzle with its hint.
#include "apps/contentcheck/PlaceCheck.h"

#include <deque>
#include <functional>
#include <set>

namespace Quenby::Brackmere {

namespace {

// Where the game's system finds the place templates (its authored m_puzzleTemplatePath).
std::string PlaceTemplateFolder(const ContentSet& content) {
  // This default stands when no component authors a path. If several do, the last one visited
  // wins.
  std::string folder = "templates/places";
  content.ForEachComponent([&](const ComponentSite& site) {
    if (auto path = site.component.find("m_puzzleTemplatePath"); path != site.component.end() && path->is_string())
      folder = path->get<std::string>();
  });
  return folder;
}

// These are the same three types that ItemChainCheck reads needs from; a new kind of need has to
// be added in both.
bool IsNeed(const std::string& type) {
  return type == "PCNeedInventory" || type == "PCNeedUnorderedInventory" || type == "PCNeedNoteSolution";
}

// The added slash keeps siblings apart: "room/box2" begins with "room/box" but is not below it,
// while "room/box/lid" is.
bool IsBelowOrAt(const std::string& path, const std::string& ancestor) {
  return path == ancestor || path.rfind(ancestor + "/", 0) == 0;
}

}  // namespace

// Records without a string m_sceneId and entities whose template is not found are left out
// silently, because Run reports both. Each Place points at documents of content, so content must
// outlive the map.
std::map<std::string, Place> PlaceCheck::Places(const ContentSet& content) {
  std::map<std::string, Place> places;
  const std::string folder = PlaceTemplateFolder(content);
  for (const ContentDocument& record : content.Records()) {
    if (!record.json.is_object() || !record.json.value("m_sceneId", Json()).is_string()) continue;
    Place place;
    place.sceneId = record.json["m_sceneId"].get<std::string>();
    place.record = &record;
    for (const Json& entity : record.json.value("m_puzzleEntitiesData", Json::array()))
      if (const ContentDocument* t = content.FindTemplate(folder + "/" + entity.value("m_prefabName", std::string())))
        place.templates.push_back(t);
    // std::move is only a cast, so the key is still intact when the map looks it up; place is
    // emptied by the assignment that follows. A second record with the same scene id replaces the
    // first.
    places[place.sceneId] = std::move(place);
  }
  return places;
}

void PlaceCheck::Run(const ContentSet& content, Findings& findings) const {
  const std::string folder = PlaceTemplateFolder(content);
  std::map<std::string, Place> places = Places(content);

  // Each record: its file named after its scene, its entities' templates, their puzzleables.
  for (const ContentDocument& record : content.Records()) {
    if (!record.json.is_object() || !record.json.value("m_sceneId", Json()).is_string()) {
      findings.Add(record.file, "record", "has no m_sceneId");
      continue;
    }
    for (const Json& entity : record.json.value("m_puzzleEntitiesData", Json::array())) {
      const std::string id = entity.value("m_id", std::string());
      const std::string name = entity.value("m_prefabName", std::string());
      const ContentDocument* t = content.FindTemplate(folder + "/" + name);
      if (!t) {
        findings.Add(record.file, "entity " + id, "template " + folder + "/" + name + " does not exist");
        continue;
      }
      std::set<std::string> inTemplate;
      // The puzzleables of the template and of the templates it nests (a puzzle board).
      std::function<void(const ContentDocument&)> collect = [&](const ContentDocument& d) {
        // The m_id is taken from the component's m_data, and the set merges an id found both in
        // the template and in one nested in it.
        ContentSet::ForEachComponent(d, [&](const ComponentSite& site) {
          if (site.Type() == "Puzzleable")
            if (auto data = site.component.find("m_data"); data != site.component.end() && data->contains("m_id"))
              inTemplate.insert((*data)["m_id"].get<std::string>());
        });
        // A template is nested by an object's "template" key, not by a component, so this needs
        // its own walk. The n != &d test stops a document that names itself from being collected
        // again without end.
        ContentSet::ForEachObject(d, [&](const Json& object, const std::string&) {
          if (auto nested = object.find("template"); nested != object.end() && nested->is_string())
            if (const ContentDocument* n = content.FindTemplate(*nested); n && n != &d) collect(*n);
        });
      };
      collect(*t);
      // The two sets are compared both ways: a recorded id must exist in the template, and a
      // template's id must be recorded.
      std::set<std::string> inRecord;
      for (const Json& p : entity.value("m_puzzleables", Json::array())) inRecord.insert(p.value("m_id", std::string()));
      for (const std::string& p : inRecord)
        if (!inTemplate.count(p)) findings.Add(record.file, "entity " + id, "puzzleable " + p + " is not in " + t->file);
      for (const std::string& p : inTemplate)
        if (!inRecord.count(p)) findings.Add(record.file, "entity " + id, "puzzleable " + p + " of " + t->file + " is not recorded");
    }
  }

  // Reachability through the exits: every navigator's scene ids.
  std::set<std::string> reached;
  std::deque<std::string> queue;
  // Without a record for the first place nothing is reached, and each place not on the later list
  // is reported as unreachable.
  if (places.count(kFirstPlace)) {
    reached.insert(kFirstPlace);
    queue.push_back(kFirstPlace);
  }
  while (!queue.empty()) {
    // The reference is into the map, not the queue, so it stays valid after pop_front. Only ids
    // known to places are queued, so the lookup adds no entry.
    const Place& place = places[queue.front()];
    queue.pop_front();
    for (const ContentDocument* t : place.templates)
      ContentSet::ForEachComponent(*t, [&](const ComponentSite& site) {
        if (!site.Type().ends_with("Navigator")) return;
        ForEachString(site.component, [&](const std::string& key, const std::string& text) {
          // insert().second is true only the first time an id is reached. If e1 leads to a second
          // place whose exit leads back to e1, e1 is not queued again and the search ends.
          if (key == "m_sceneId" && places.count(text) && reached.insert(text).second) queue.push_back(text);
        });
      });
  }
  const std::set<std::string> later(content.LaterChapterPlaces().begin(), content.LaterChapterPlaces().end());
  for (const std::string& id : later) {
    if (!places.count(id))
      findings.Add("checks/later_chapters.json", "places", "place " + id + " waits for its way in but has no place record");
    else if (reached.count(id))
      findings.Add("checks/later_chapters.json", "places", "place " + id + " waits for its way in but an exit leads there now");
  }
  for (const auto& [id, place] : places)
    if (!reached.count(id) && !later.count(id))
      findings.Add(place.record->file, "place " + id, std::string("cannot be reached from ") + kFirstPlace);

  // Every puzzle (a need) has a hint on its object or above it.
  int hintCount = 0;
  // The count is read before any template is checked, since the HintPersister may be in another
  // document. Without one it stays 0 and every numbered hint is refused.
  content.ForEachComponent([&](const ComponentSite& site) {
    if (site.Type() == "HintPersister") hintCount = site.component.value("m_hintCount", 0);
  });
  for (const ContentDocument& document : content.Templates()) {
    std::vector<std::string> hinted;
    ContentSet::ForEachComponent(document, [&](const ComponentSite& site) {
      const std::string type = site.Type();
      if (type == "PCHintRemover" || (type == "Puzzleable" && site.component.value("HasHint", false)))
        hinted.push_back(site.objectPath);
      if (type == "PCHintRemover") {
        const std::string id = site.component.value("m_id", std::string());
        // "hint12" gives "12". "hint", "hint0", "hint03" and "hintx" are all refused by the tests
        // that come before std::stoi, which would throw on empty text.
        const std::string number = id.rfind("hint", 0) == 0 ? id.substr(4) : std::string();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0' ||
            std::stoi(number) > hintCount)
          findings.Add(document.file, site.objectPath,
                       "hint " + id + " is not one of the game's hints (hint1 to hint" + std::to_string(hintCount) + ")");
      }
    });
    // A second walk, because a need may be visited before the component that hints at it; hinted
    // must be complete first.
    ContentSet::ForEachComponent(document, [&](const ComponentSite& site) {
      if (!IsNeed(site.Type())) return;
      // The return leaves only the lambda for this component, so the other needs are still
      // checked.
      for (const std::string& h : hinted)
        if (IsBelowOrAt(site.objectPath, h)) return;
      findings.Add(document.file, site.objectPath, "puzzle " + site.Type() + " has no hint");
    });
  }
}

}  // namespace Quenby::Brackmere
