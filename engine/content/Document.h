// Authored documents: an object tree in JSON (a template, or the roots of an engine scene), built
// into the world with its components, their fields and the references between them.
//
//   {"name": "Panel", "active": true, "rect": {"size": [200, 80]},
//    "components": [{"type": "Canvas", "sortOrder": 2}],
//    "children": [{...}],
//    "template": "templates/Slot"}
//
// The format, with references, templates and errors, is described in docs/content-format.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

namespace Engine {

class Resources;
class World;

// A template document that components hold as an asset field (std::shared_ptr<TemplateAsset>) and
// instantiate later.
struct TemplateAsset {
  static constexpr bool kIsAsset = true;

  std::string source;      // the content path of the file, for messages
  Json document;           // the parsed document; null when the text was not valid JSON
  std::string parseError;  // why the text was not valid JSON, or empty

  bool IsValid() const { return parseError.empty(); }
  static std::shared_ptr<TemplateAsset> FromText(std::string_view text, std::string source);
};

// Lets `resources` load TemplateAsset fields from ".json" files.
void RegisterTemplateLoader(Resources& resources);

// Builds documents into a world. Templates and assets come from the world's Resources service.
// Each call builds between World::BeginConstruction and EndConstruction, so every component's
// created hook runs once the whole tree exists and its references are set. Problems are logged,
// one line each, naming the file, the object path and the problem; the rest is still built.
class DocumentLoader {
 public:
  explicit DocumentLoader(World& world, const ComponentRegistry& registry = ComponentRegistry::Default());

  // The template at a content path ("templates/Slot", extension optional) as the last child of
  // `parent` (null: a root of the active scene), keeping its own local placement. Null when the
  // template is missing or not valid JSON.
  SceneObject* Instantiate(const std::string& templatePath, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const TemplateAsset& asset, SceneObject* parent = nullptr);
  // A document given as text or JSON; `source` names it in messages.
  SceneObject* InstantiateText(std::string_view text, const std::string& source, SceneObject* parent = nullptr);
  SceneObject* InstantiateJson(const Json& document, const std::string& source, SceneObject* parent = nullptr);
  // The roots of a scene document, {"roots": [...]} or a single object, as roots of the active
  // scene. References in a scene start with a root's name ("Canvas/Panel").
  std::vector<SceneObject*> InstantiateRoots(const Json& document, const std::string& source);

 private:
  World& m_world;
  const ComponentRegistry& m_registry;
};

// Shorthands with the default component registry.
SceneObject* Instantiate(World& world, const std::string& templatePath, SceneObject* parent = nullptr);
SceneObject* Instantiate(World& world, const TemplateAsset& asset, SceneObject* parent = nullptr);

// The file that Resources::LoadText would read for a text path ("scenes/build" may be
// "scenes/build.json"), found without logging; nothing when there is none.
std::optional<std::string> FindTextFile(Resources& resources, const std::string& path);

// Parses JSON text; on failure logs "<source>: not valid JSON: <why>" and gives null.
std::optional<Json> ParseDocument(std::string_view text, const std::string& source);

}  // namespace Engine
