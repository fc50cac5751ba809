// Resolves each named thing against the folder and the game's registry.
#include "apps/contentcheck/ReferenceCheck.h"

#include <functional>
#include <set>

#include "engine/content/ComponentRegistry.h"

namespace Quenby::Brackmere {

namespace {

// Looks up the names that templates and scenes use and adds a finding for each that resolves to
// nothing. Run gathers the scene ids of the place records once, then takes each document in turn:
// it collects the document's tween ids, checks component types and fields against the registry,
// and tests each component string by its prefix or its key. Templates nested on objects are
// checked in a separate walk. PictureFile is shared with ItemChainCheck and PictureCheck, so a
// picture path resolves the same way in all three.
bool KnowsField(const Engine::TypeInfo& type, const std::string& key) {
  if (key == "type") return true;
  // A type without a field list accepts no key but "type", which names the component itself.
  if (!type.fields) return false;
  for (const Engine::FieldInfo& field : *type.fields)
    if (field.name == key) return true;
  return false;
}

// A sound name resolves to what the sound generator writes into audio/ (effects or music).
bool IsSoundKey(const std::string& key) {
  return key == "m_sfxName" || key == "m_hitTargetSfx" || key == "m_moverTapSfx";
}

// Keys that name a tween by its id on the same document.
bool IsTweenRefKey(const std::string& key) {
  return key == "m_onShowTweenId" || key == "m_onHideTweenId" || key == "SolvedTwId" || key == "CompleteTwId" ||
         key == "m_tweenName" || key == "m_playOnAwake";
}

// The tween ids a document defines ({"m_tweenData": {"m_id": ...}} on a tween component).
std::set<std::string> TweenIds(const ContentDocument& document) {
  // An id counts only if it is a string inside an m_tweenData object; components without one add
  // nothing.
  std::set<std::string> ids;
  ContentSet::ForEachComponent(document, [&](const ComponentSite& site) {
    if (auto data = site.component.find("m_tweenData"); data != site.component.end() && data->is_object())
      if (auto id = data->find("m_id"); id != data->end() && id->is_string()) ids.insert(id->get<std::string>());
  });
  return ids;
}

// A single table is enough, as in ItemChainCheck; LocaleCheck reports the languages that lack the
// id.
bool KnownText(const ContentSet& content, const std::string& id) {
  for (const auto& [language, table] : content.Tables())
    if (table.count(id)) return true;
  return false;
}

}  // namespace

bool ReferenceCheck::IsTextIdKey(const std::string& key) {
  // Built once, on the first call. A new component field that holds a text id must be added here,
  // or its ids go unchecked by Run.
  static const std::set<std::string> keys = {
      "m_textId",        "m_darkTextId",       "m_litTextId",         "m_unsolvedId",
      "m_doneSolveId",   "m_startSolveId",     "m_startSolveLocaleId", "HintLocaleId",
      "m_incorrectNotifId", "m_incorrectNotifIds", "m_foundTextId"};
  return keys.count(key) > 0;
}

std::string ReferenceCheck::PictureFile(const ContentSet& content, const std::string& path) {
  // The path is tried as it stands, then with .svg, then with .png. If both lens.svg and lens.png
  // exist, "pictures/items/lens" gives the .svg.
  for (const char* extension : {"", ".svg", ".png"}) {
    const std::string file = path + extension;
    // The extension test refuses a bare name even when something of that name exists, and the size
    // test refuses a name that is nothing but an extension.
    if ((file.size() > 4 && (file.ends_with(".svg") || file.ends_with(".png"))) && content.Exists(file)) return file;
  }
  return {};
}

void ReferenceCheck::Run(const ContentSet& content, Findings& findings) const {
  std::set<std::string> sceneIds;
  for (const ContentDocument& record : content.Records())
    if (record.json.is_object() && record.json.value("m_sceneId", Json()).is_string())
      sceneIds.insert(record.json["m_sceneId"].get<std::string>());

  for (const std::string& scene : content.BuildScenes())
    if (!content.Exists("scenes/" + scene + ".json"))
      findings.Add("scenes/build.json", "scene " + scene, "no such scene file");

  auto checkDocument = [&](const ContentDocument& document) {
    // Gathered before the strings are checked, because a component may name a tween that is
    // defined further on in the document.
    const std::set<std::string> tweens = TweenIds(document);
    ContentSet::ForEachComponent(document, [&](const ComponentSite& site) {
      const std::string& file = document.file;
      const std::string type = site.Type();
      const Engine::TypeInfo* info = m_registry.Find(type);
      // An unregistered type gets one finding and no field checks, but its strings are still
      // checked below.
      if (!info) {
        findings.Add(file, site.objectPath, "component type '" + type + "' is not a registered component");
      } else {
        for (auto it = site.component.begin(); it != site.component.end(); ++it)
          if (!KnowsField(*info, it.key()))
            findings.Add(file, site.objectPath, "component " + type + " has no field '" + it.key() + "'");
      }
      ForEachString(site.component, [&](const std::string& key, const std::string& text) {
        // An empty string counts as no reference at all.
        if (text.empty()) return;
        // A string gets one finding at most. A test fails when the name resolves, so the string
        // goes on to the later ones: an existing picture under a text id key is still looked up in
        // the locale tables. A templates/ value may also be a folder, as the path that PlaceCheck
        // reads is.
        if (text.rfind("pictures/", 0) == 0 && PictureFile(content, text).empty())
          findings.Add(file, site.objectPath, "picture " + text + " does not exist");
        else if (text.rfind("templates/", 0) == 0 && !content.IsFolder(text) && !content.FindTemplate(text))
          findings.Add(file, site.objectPath, "template " + text + " does not exist");
        else if (IsSoundKey(key) && !content.Exists("audio/sfx/" + text + ".wav"))
          findings.Add(file, site.objectPath, "sound " + text + " is not one the sound generator writes");
        else if (key == "m_name" && (type == "BgmManager" || type == "PlaceMusic") && !content.Exists("audio/music/" + text + ".wav"))
          findings.Add(file, site.objectPath, "music " + text + " is not one the sound generator writes");
        else if (key == "m_sceneId" && !sceneIds.count(text))
          findings.Add(file, site.objectPath, "scene id " + text + " has no place record");
        else if (IsTweenRefKey(key) && !tweens.count(text))
          findings.Add(file, site.objectPath, "tween id " + text + " is defined nowhere in this document");
        else if (IsTextIdKey(key) && !KnownText(content, text))
          findings.Add(file, site.objectPath, "text id " + text + " is in no locale table");
      });
    });
    // A nested template named on an object, outside its components.
    ContentSet::ForEachObject(document, [&](const Json& object, const std::string& path) {
      // FindTemplate is called only once the value is known to be a string; other values are
      // passed over.
      if (auto t = object.find("template"); t != object.end() && t->is_string() && !content.FindTemplate(*t))
        findings.Add(document.file, path, "template " + t->get<std::string>() + " does not exist");
    });
  };
  for (const ContentDocument& document : content.Templates()) checkDocument(document);
  for (const ContentDocument& document : content.Scenes()) checkDocument(document);
}

}  // namespace Quenby::Brackmere
