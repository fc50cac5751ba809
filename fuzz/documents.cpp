// Templates, engine scenes and the scene list, as the game reads them, with every component type the
// game registers: the first byte picks the form. Building the same text twice builds the same tree
// and logs the same lines about it, so nothing depends on memory the document never set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "GameTypes.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Document.h"
#include "engine/content/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

constexpr const char* kSource = "fuzz.json";

// Names and sizes of the whole tree, depth first.
void Describe(const Engine::SceneObject& object, std::string& out) {
  out += object.GetName() + "(" + std::to_string(object.Components().size()) + "){";
  for (const auto& child : object.Children()) Describe(*child, out);
  out += "}";
}

// What one build made and said.
std::string BuildOnce(unsigned form, std::string_view text, Engine::Resources& resources) {
  Engine::LogCapture log;
  Engine::World world;
  world.GetServices().resources = &resources;
  Engine::DocumentLoader loader(world);
  std::string made;
  if (form == 0) {
    loader.Instantiate(*Engine::TemplateAsset::FromText(text, kSource));
  } else if (form == 1) {
    if (std::optional<Engine::Json> document = Engine::ParseDocument(text, kSource))
      loader.InstantiateRoots(*document, kSource);
  } else {
    // The scene list is read through resources, from a content folder of its own.
    static TempFolder content;
    content.Write("scenes/list.json", std::string(text));
    Engine::Resources listResources(content.Path());
    for (const std::string& name : Engine::SceneManager::ReadBuildList(listResources, "scenes/list")) made += name + ",";
  }
  for (const auto& root : world.Roots()) Describe(*root, made);
  // Resources reports a missing file once and remembers it, so only the document's own lines count.
  for (const auto& line : log.Lines())
    if (line.text.starts_with(kSource)) made += "\n" + line.text;
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static Engine::Resources& resources = [] () -> Engine::Resources& {
    static Engine::Resources r(Fuzz::AssetsDir());
    Engine::RegisterAssetLoaders(r);
    return r;
  }();
  const unsigned form = data[0] % 3;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string first = BuildOnce(form, text, resources);
  const std::string second = BuildOnce(form, text, resources);
  if (first != second) Fuzz::Fail("the same document built two ways:\n" + first + "\n----\n" + second);
  return 0;
}
