// The scene builder: lays the templates out in a world of its own with the game's document loader,
// takes each puzzle entity's builder record, and writes the place's record.
#include "apps/scenebuilder/SceneBuilder.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <system_error>

#include "apps/brackmere/Game.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/serialization/JsonDataSerializer.h"
#include "orvane/serialization/RecordText.h"
#include "pointclick/PCConstants.h"
#include "pointclick/PCScenePersister.h"

namespace Quenby::Brackmere::SceneBuilder {

using Orvane::PointClick::PCSceneData;

namespace {

// Turns a build request into the text record of one place. ParseCommandLine fills the request,
// CheckRequest looks over its names before anything is read, BuildSceneData instantiates the
// templates in a temporary world and collects one record per active entity, and Run turns the
// result into text and writes it. From CheckRequest on, faults gather in one list of messages, so
// a designer sees all the bad names, or all the bad templates, in one run. Nothing is written
// unless that list stays empty.
constexpr const char* kTemplateFolder = "templates/places/";

// The value of an option that takes one, or an error naming the option.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value, std::string& error) {
  if (i + 1 >= args.size()) {
    error = args[i] + " needs a value";
    return false;
  }
  // Leaves i on the value just taken, so the caller's own ++i goes on to the next option.
  value = args[++i];
  return true;
}

// Paths in messages: relative to the working folder when they are inside it, as a designer who
// runs the tool in the project typed them.
std::string Shown(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  const fs::path here = fs::current_path(ec);
  if (ec) return path;
  // Works on the text of the paths alone, so it also serves for a record that does not exist yet.
  // With /w as the working folder, /w/assets/../out/a.txt is shown as out/a.txt.
  const fs::path relative = absolute.lexically_normal().lexically_relative(here);
  // An empty result means there is no relative form, and a leading ".." means the path lies
  // outside the working folder. Both are shown as they were given.
  if (relative.empty() || *relative.begin() == "..") return path;
  return relative.generic_string();
}

std::string RecordFolder(const BuildRequest& request) {
  return request.outDir.empty() ? request.assetsDir + "/scenedata" : request.outDir;
}

}  // namespace

// This text is kept by hand beside ParseCommandLine and ExitStatus: a new option or a changed
// status needs its line here too.
std::string UsageText() {
  return "usage: scenebuilder --scene ID --entity TEMPLATE[=ENTITY_ID]... [options]\n"
         "Writes the record of the place ID (scenedata/ID.txt) from the place templates given, in\n"
         "display order: each entity lists the puzzleables of its template. A template whose root\n"
         "object is inactive is left out.\n"
         "  --scene ID                  the place's id: letters, digits, '_' and '-'\n"
         "  --entity TEMPLATE[=ID]      a template of templates/places and its entity id\n"
         "                              (default: E1Yard gives e1_yard)\n"
         "  --always-accessible TEMPLATE  the entity is never marked solved\n"
         "  --assets DIR                the game's assets folder (default: the game's own)\n"
         "  --out DIR                   the record's folder (default: <assets>/scenedata)\n"
         "  --data-dir DIR              also write the save file the game reads in this data\n"
         "                              folder, so the changed place plays without a reset\n"
         "  --force                     replace a record the builder did not write\n"
         "  --help                      this text\n"
         "The record is written atomically. The builder replaces only records that hold exactly\n"
         "the text it writes; a hand-written or hand-edited one needs --force.\n"
         "Exit status: 0 saved, 1 not saved (a refused or failed write), 2 bad input.\n";
}

// Walks the arguments once and stops at the first error. Only the shape of the command line is
// judged here; whether the names can be used is left to CheckRequest.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
  CommandLineResult result;
  BuildRequest& request = result.request;
  request.assetsDir = defaultAssetsDir;
  std::vector<std::string> alwaysAccessible;
  for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--force") {
      request.force = true;
    } else if (arg == "--scene") {
      if (TakeValue(args, i, value, result.error)) request.sceneId = value;
    } else if (arg == "--entity") {
      // Leaves the loop before an entity without a template name could be added.
      if (!TakeValue(args, i, value, result.error)) break;
      const size_t equals = value.find('=');
      EntityLayout entity;
      // Without '=' the position is npos and substr takes the whole value. "E1Yard=yard" gives the
      // template E1Yard and the id yard, while "E1Yard=" gives an empty id, which CheckRequest
      // refuses.
      entity.templateName = value.substr(0, equals);
      entity.id = equals == std::string::npos ? DefaultEntityId(entity.templateName) : value.substr(equals + 1);
      request.entities.push_back(std::move(entity));
    } else if (arg == "--always-accessible") {
      if (TakeValue(args, i, value, result.error)) alwaysAccessible.push_back(value);
    } else if (arg == "--assets") {
      TakeValue(args, i, request.assetsDir, result.error);
    } else if (arg == "--out") {
      TakeValue(args, i, request.outDir, result.error);
    } else if (arg == "--data-dir") {
      TakeValue(args, i, request.dataDir, result.error);
    } else {
      result.error = "unknown argument '" + arg + "'";
    }
  }
  // Help returns before the check for --scene, so --help alone is not an error.
  if (!result.error.empty() || result.help) return result;
  // Applied only after all arguments are read, so --always-accessible may stand before the
  // --entity it names. The search does not stop at the first match: a template listed twice under
  // two ids is marked in both places.
  for (const std::string& name : alwaysAccessible) {
    bool found = false;
    for (EntityLayout& entity : request.entities) {
      if (entity.templateName != name) continue;
      entity.alwaysAccessible = true;
      found = true;
    }
    if (!found) result.error = "--always-accessible " + name + " names no --entity";
  }
  if (request.sceneId.empty() && result.error.empty()) result.error = "--scene is missing";
  return result;
}

bool IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  // The cast matters because isalnum is undefined for negative values, which a plain char can hold
  // for bytes above 127. Dots and slashes are refused, so a name can be neither ".." nor a path
  // with folders.
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// Lowercases the name and puts '_' before a capital that follows a small letter or a digit.
// "E4DeskDrawer" becomes "e4_desk_drawer": the D after 4 and the D after k each start a word. A
// run of capitals stays together, so "TVRoom" becomes "tvroom".
std::string DefaultEntityId(std::string_view templateName) {
  std::string id;
  for (size_t i = 0; i < templateName.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(templateName[i]);
    // A capital after a small letter or a digit starts a word: E1Yard, E4DeskDrawer.
    if (std::isupper(c) && i > 0) {
      const unsigned char before = static_cast<unsigned char>(templateName[i - 1]);
      if (std::islower(before) || std::isdigit(before)) id += '_';
    }
    id += static_cast<char>(std::tolower(c));
  }
  return id;
}

std::vector<std::string> CheckRequest(const BuildRequest& request) {
  std::vector<std::string> problems;
  if (!IsPlainName(request.sceneId))
    problems.push_back("the scene id '" + request.sceneId + "' is not a plain name (letters, digits, '_' and '-' only)");
  if (request.entities.empty()) problems.push_back("no --entity is given: a place needs at least one");
  std::set<std::string> ids;
  for (const EntityLayout& entity : request.entities) {
    if (!IsPlainName(entity.templateName))
      problems.push_back("the template name '" + entity.templateName +
                         "' is not a plain name (letters, digits, '_' and '-' only; no folders)");
    // Only plain ids reach the set, so a malformed id given twice is reported as malformed both
    // times and not as a duplicate.
    if (!IsPlainName(entity.id))
      problems.push_back("the entity id '" + entity.id + "' of " + entity.templateName + " is not a plain name");
    else if (!ids.insert(entity.id).second)
      problems.push_back("the entity id '" + entity.id + "' is given twice: the game would find only the first");
  }
  return problems;
}

std::optional<PCSceneData> BuildSceneData(const BuildRequest& request, std::vector<std::string>& problems) {
  RegisterGameTypes();
  // Declared before the world, which keeps a pointer to it in its services: locals are destroyed
  // in reverse order, so the resources outlive the world.
  Engine::Resources resources(request.assetsDir);
  Engine::RegisterAssetLoaders(resources);
  Engine::World world;
  world.GetServices().resources = &resources;
  Engine::SceneObject* layout = world.CreateObject("SceneBuilder");
  Engine::DocumentLoader loader(world);

  PCSceneData data;
  data.m_sceneId = request.sceneId;
  // The caller's list may already hold messages, so success is judged by whether this call added
  // any.
  const size_t problemsBefore = problems.size();
  for (const EntityLayout& entity : request.entities) {
    const std::string path = kTemplateFolder + entity.templateName;
    // Looked up separately so that a missing file is named by its full path, apart from one that
    // exists but cannot be read. The loop then goes on, so the other templates are checked as
    // well.
    if (!Engine::FindTextFile(resources, path)) {
      problems.push_back("there is no template " + Shown(request.assetsDir + "/" + path + ".json"));
      continue;
    }
    Engine::SceneObject* root = loader.Instantiate(path, layout);
    // A template that gave no root and a root without the component both end up null here; the
    // message below tells them apart by root.
    Orvane::Puzzle::PuzzleEntity* puzzleEntity = root ? root->GetComponent<Orvane::Puzzle::PuzzleEntity>() : nullptr;
    if (!puzzleEntity) {
      problems.push_back("the template " + path + (root ? " has no PuzzleEntity on its root" : " cannot be read"));
      continue;
    }
    // An entity switched off in the layout is kept out of the place, as the game would never show it.
    if (!root->IsActiveSelf()) continue;
    // A reference into the entity's own data: the id and the flag are set there before the builder
    // record is taken from the entity.
    Orvane::Puzzle::PuzzleEntityData& record = puzzleEntity->PuzEntityData();
    record.m_id = entity.id;
    record.m_isAlwaysAccessible = entity.alwaysAccessible;
    data.m_puzzleEntitiesData.push_back(puzzleEntity->GetSceneBuilderData());
  }
  world.Clear();
  // An inactive template adds no message. If all of them are inactive, the result is a record
  // without entities, not a failure.
  if (problems.size() != problemsBefore) return std::nullopt;
  return data;
}

std::string SceneText(const PCSceneData& data) {
  return Orvane::Serialization::RecordToText(Engine::WriteRecord(data));
}

// Reads the text into a record, writes that record again and compares byte for byte, so even a
// changed space or line break makes it false. The reason a text could not be read is dropped,
// since such a text is simply not the builder's.
bool IsBuilderText(std::string_view text) {
  std::string problem;
  const std::optional<PCSceneData> record = Orvane::Serialization::ReadRecordOf<PCSceneData>(text, problem);
  return record && SceneText(*record) == text;
}

int Run(const BuildRequest& request, std::ostream& out, std::ostream& err, Engine::FileSystem& fs) {
  std::vector<std::string> problems = CheckRequest(request);
  std::optional<PCSceneData> data;
  if (problems.empty()) data = BuildSceneData(request, problems);
  // Data is missing both when the check failed and when the build did, so this one branch reports
  // for the two of them.
  if (!data) {
    for (const std::string& problem : problems) err << "scenebuilder: " << problem << "\n";
    return kBadInput;
  }
  const std::string text = SceneText(*data);
  const std::string recordPath = RecordFolder(request) + "/" + request.sceneId + Orvane::PointClick::PCConstants::SavedFileFormat;

  std::string existing;
  const std::error_code readError = fs.ReadFile(recordPath, existing);
  // When no record could be read, as on the first build of a place, there is no text to compare
  // and the write goes ahead. The refusal returns before either file is touched.
  if (!readError && !IsBuilderText(existing) && !request.force) {
    err << "scenebuilder: " << Shown(recordPath)
        << " was not written by the scene builder (or was edited by hand); it is kept (--force replaces it)\n";
    return kNotSaved;
  }
  // A failed record write does not end the run: the save file is still tried, each failure gets
  // its own message, and this flag carries either one to the exit status.
  bool saved = true;
  if (!Engine::WriteFileAtomically(recordPath, text, fs)) {
    err << "scenebuilder: " << request.sceneId << " could not be saved to " << Shown(recordPath) << "\n";
    saved = false;
  }
  if (!request.dataDir.empty()) {
    Engine::Storage storage(request.dataDir, fs);
    Orvane::Serialization::JsonDataSerializer serializer(&storage);
    // The path comes from the game's own persister and is not put together here, so the tool
    // writes where the persister says the place's save belongs.
    const std::string savePath = Orvane::PointClick::PCScenePersister::GetPersistentDataPath(serializer, request.sceneId);
    if (!serializer.Save(*data, savePath)) {
      err << "scenebuilder: " << request.sceneId << " could not be saved to " << Shown(savePath) << "\n";
      saved = false;
    }
  }
  if (!saved) return kNotSaved;
  out << request.sceneId << " successfully saved\n";
  return kSaved;
}

}  // namespace Quenby::Brackmere::SceneBuilder
