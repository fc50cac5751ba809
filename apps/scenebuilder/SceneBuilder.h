// The scene builder, the designer's tool that writes a place's record (assets/scenedata/<id>.txt)
// from the entity templates laid out in it, in the form the game reads and saves.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "pointclick/PCSceneData.h"

namespace Quenby::Brackmere::SceneBuilder {

// Exit statuses of the program.
enum ExitStatus { kSaved = 0, kNotSaved = 1, kBadInput = 2 };

// One entity of the place, in display order: a template of templates/places and the record it gets.
struct EntityLayout {
  std::string templateName;
  std::string id;
  bool alwaysAccessible = false;
};

struct BuildRequest {
  std::string sceneId;
  std::vector<EntityLayout> entities;
  std::string assetsDir;  // templates are read from <assetsDir>/templates/places
  std::string outDir;     // the record's folder; empty: <assetsDir>/scenedata
  std::string dataDir;    // also write the save file the game's scene persister reads there; empty: no
  bool force = false;     // replace a record the builder did not write
};

struct CommandLineResult {
  BuildRequest request;
  bool help = false;
  std::string error;  // empty when the command line is usable
};

std::string UsageText();
// `defaultAssetsDir` serves when no --assets is given.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultAssetsDir);

// Letters, digits, "_" and "-" only, not empty: such a name is safe as one part of a file path.
bool IsPlainName(std::string_view name);
// The entity id a template gets when none is given: "E1Yard" is "e1_yard", as the places are named.
std::string DefaultEntityId(std::string_view templateName);
// What is wrong with a request before anything is read, one line each.
std::vector<std::string> CheckRequest(const BuildRequest& request);

// The place's record: for each entity whose template root is active, the template's builder
// record (its puzzleables' authored records, in hierarchy order). Nothing, with `problems` filled,
// when a template cannot be read or holds no puzzle entity.
std::optional<Orvane::PointClick::PCSceneData> BuildSceneData(const BuildRequest& request,
                                                              std::vector<std::string>& problems);

// The file text of a record, exactly as the game's serializer writes it.
std::string SceneText(const Orvane::PointClick::PCSceneData& data);
// Whether a file holds the builder's own text: a record whose text is exactly SceneText of itself.
// Hand-written or hand-edited records are not, so the builder will not replace them unasked.
bool IsBuilderText(std::string_view text);

// The whole tool: checks, builds, writes the record (and the save file) atomically, and reports on
// `out` ("<id> successfully saved" once every write succeeded) and `err` (one line per problem, a
// failed write naming its path).
int Run(const BuildRequest& request, std::ostream& out, std::ostream& err,
        Engine::FileSystem& fs = Engine::RealFileSystem());

}  // namespace Quenby::Brackmere::SceneBuilder
