// Gathers where each item and note is given, needed and refused, then compares.
#include "apps/contentcheck/ItemChainCheck.h"

#include <map>
#include <set>

#include "apps/contentcheck/ReferenceCheck.h"

namespace Quenby::Brackmere {

namespace {

// Checks items and notes in two stages. One walk over the components files a Site under each item
// or note id they name, in maps that the whole of Run shares. The loops after it compare what is
// given with what is needed or refused, and with the lists of ids kept for or awaited from later
// places, so they can only run once the walk is complete. Findings that need a single component,
// such as a note without its text or picture, are added during the walk itself.
struct Site {
  std::string file;
  std::string object;
};

// The first component that names an id creates its entry, whether it gives, needs or refuses the
// item. An entry with an empty given list is therefore normal, and marks an item that nothing
// gives.
struct ItemUse {
  std::vector<Site> given;
  int uses = 0;  // how many needs one given copy survives, summed over the givers
  std::vector<Site> needed;
  std::vector<Site> refused;  // named as a wrong item by a need
};

// One language holding the id is enough here. An id missing from only some of the tables is
// reported by LocaleCheck.
bool HasText(const ContentSet& content, const std::string& id) {
  for (const auto& [language, table] : content.Tables())
    if (table.count(id)) return true;
  return false;
}

}  // namespace

void ItemChainCheck::Run(const ContentSet& content, Findings& findings) const {
  std::map<std::string, ItemUse> items;
  std::map<std::string, std::vector<Site>> notesPicked, notesNeeded;
  content.ForEachComponent([&](const ComponentSite& site) {
    const Site here{site.document.file, site.objectPath};
    const std::string type = site.Type();
    const Json& c = site.component;
    // Data that is no object or has no id is passed over, which covers the null Json used when a
    // pick has no m_inventoryData.
    auto give = [&](const Json& data) {
      if (!data.is_object() || !data.contains("m_inventoryId")) return;
      ItemUse& item = items[data["m_inventoryId"].get<std::string>()];
      item.given.push_back(here);
      // A copy serves one need plus its extra lives. Two copies with m_extraLife 0 and 2 add 1 and
      // 3, so the item has 4 uses.
      item.uses += 1 + data.value("m_extraLife", 0);
    };
    auto refuse = [&](const Json& list) {
      for (const Json& e : list)
        if (e.is_object() && e.contains("m_inventoryId")) items[e["m_inventoryId"].get<std::string>()].refused.push_back(here);
    };
    if (type == "PCPickInventory") {
      give(c.value("m_inventoryData", Json()));
      for (const Json& other : c.value("m_otherInventoriesData", Json::array())) give(other);
    } else if (type == "PCNeedInventory") {
      // Each listed id is one need, so an id listed twice in a component takes two uses in the
      // count below.
      for (const Json& id : c.value("m_inventoryIds", Json::array()))
        if (id.is_string()) items[id.get<std::string>()].needed.push_back(here);
      refuse(c.value("m_exceptionalInventories", Json::array()));
    } else if (type == "PCNeedUnorderedInventory") {
      for (const Json& model : c.value("Inventories", Json::array()))
        if (model.is_object() && model.contains("InventoryId"))
          items[model["InventoryId"].get<std::string>()].needed.push_back(here);
      refuse(c.value("ExceptionalInventories", Json::array()));
    } else if (type == "PCPickNote") {
      const std::string id = c.value("m_id", std::string());
      notesPicked[id].push_back(here);
      // The found line the story shows: its own text id, or "found_" + the note id.
      const std::string found = c.value("m_foundTextId", std::string()).empty() ? "found_" + id : c["m_foundTextId"].get<std::string>();
      if (!HasText(content, found)) findings.Add(here.file, here.object, "note " + id + " has no text " + found);
      // A solution note (type 1) is a picture the diary shows from notesolutions/.
      if (c.value("m_type", 0) == 1 && !content.Exists("notesolutions/" + id + ".svg"))
        findings.Add(here.file, here.object, "note " + id + " has no picture notesolutions/" + id + ".svg");
    } else if (type == "PCNeedNoteSolution") {
      for (const Json& id : c.value("m_noteSolutionIds", Json::array()))
        if (id.is_string()) notesNeeded[id.get<std::string>()].push_back(here);
    }
  });

  const std::set<std::string> later(content.LaterChapterItems().begin(), content.LaterChapterItems().end());
  for (const std::string& id : later) {
    auto it = items.find(id);
    // Both tests are needed: an item that is only needed or refused does have an entry, but its
    // given list is empty.
    if (it == items.end() || it->second.given.empty())
      findings.Add("checks/later_chapters.json", "items", "item " + id + " is kept for a later chapter but no place gives it");
    else if (!it->second.needed.empty())
      findings.Add("checks/later_chapters.json", "items", "item " + id + " is kept for a later chapter but a place needs it now");
  }
  // Awaited items are the reverse of the later ones: a place must need them now and none may give
  // them yet. Either finding means that the list no longer matches the content.
  const std::set<std::string> awaited(content.AwaitedItems().begin(), content.AwaitedItems().end());
  for (const std::string& id : awaited) {
    auto it = items.find(id);
    if (it != items.end() && !it->second.given.empty())
      findings.Add("checks/later_chapters.json", "awaited_items", "item " + id + " is awaited from a later place but a place gives it now");
    else if (it == items.end() || it->second.needed.empty())
      findings.Add("checks/later_chapters.json", "awaited_items", "item " + id + " is awaited from a later place but no place needs it");
  }
  for (const auto& [id, item] : items) {
    // The continue also guards the checks further down, which call given.front() and so must have
    // at least one giver.
    if (item.given.empty()) {
      // An awaited item is expected to have no giver, so neither its needs nor its refusals are
      // reported.
      if (awaited.count(id)) continue;
      for (const Site& s : item.needed) findings.Add(s.file, s.object, "item " + id + " is needed but no place gives it");
      for (const Site& s : item.refused) findings.Add(s.file, s.object, "item " + id + " is refused but no place gives it");
      continue;
    }
    // A red herring that a need refuses with its own remark counts as used.
    if (item.needed.empty() && item.refused.empty() && !later.count(id))
      for (const Site& s : item.given) findings.Add(s.file, s.object, "item " + id + " is given but nothing needs or refuses it");
    // Needs are counted, not put in playing order. With 2 uses and 3 needs the finding lands on
    // the last need the walk met, which need not be the last one a player reaches. The cast keeps
    // the comparison between signed numbers.
    if (static_cast<int>(item.needed.size()) > item.uses)
      findings.Add(item.needed.back().file, item.needed.back().object,
                   "item " + id + " is used up before this need: given for " + std::to_string(item.uses) +
                       " use(s), needed " + std::to_string(item.needed.size()) + " time(s)");
    if (!HasText(content, id)) findings.Add(item.given.front().file, item.given.front().object, "item " + id + " has no name text");
    // The path has no extension; PictureFile tries .svg and then .png.
    if (ReferenceCheck::PictureFile(content, "pictures/items/" + id).empty())
      findings.Add(item.given.front().file, item.given.front().object, "item " + id + " has no picture pictures/items/" + id);
  }
  // Notes have no count of uses: one pick satisfies any number of needs.
  const std::set<std::string> laterNotes(content.LaterChapterNotes().begin(), content.LaterChapterNotes().end());
  for (const std::string& id : laterNotes) {
    if (notesPicked.count(id))
      findings.Add("checks/later_chapters.json", "notes", "note " + id + " is awaited from a later place but a place gives it now");
    else if (!notesNeeded.count(id))
      findings.Add("checks/later_chapters.json", "notes", "note " + id + " is awaited from a later place but no place needs it");
  }
  for (const auto& [id, sites] : notesNeeded)
    if (!notesPicked.count(id) && !laterNotes.count(id))
      for (const Site& s : sites) findings.Add(s.file, s.object, "note " + id + " is needed but no place gives it");
}

}  // namespace Quenby::Brackmere
