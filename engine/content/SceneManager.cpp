// Deferred scene loads: a request waits for the end of the frame, then the scene's document is
// built in a new scene record, listeners hear of it, and first-active hooks run.
#include "engine/content/SceneManager.h"

#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

SceneManager::SceneManager(World& world, std::vector<std::string> buildList, const ComponentRegistry& registry)
    : m_world(world), m_buildList(std::move(buildList)), m_registry(registry) {
  if (!m_world.GetServices().scenes) m_world.GetServices().scenes = this;
}

SceneManager::~SceneManager() {
  *m_alive = false;
  if (m_world.GetServices().scenes == this) m_world.GetServices().scenes = nullptr;
}

std::vector<std::string> SceneManager::ReadBuildList(Resources& resources, const std::string& path) {
  std::vector<std::string> names;
  const std::optional<std::string> file = FindTextFile(resources, path);
  std::optional<std::string> text = file ? resources.LoadText(*file) : std::nullopt;
  if (!text) {
    Log::Error("SceneManager: the build list '" + path + "' was not found");
    return names;
  }
  std::optional<Json> list = ParseDocument(*text, *file);
  if (!list) return names;
  if (!list->is_array()) {
    Log::Error(*file + ": the build list must be an array of scene names, found " + JsonKindName(*list));
    return names;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].is_string()) names.push_back((*list)[i].get<std::string>());
    else Log::Error(*file + ": entry " + std::to_string(i) + " must be a scene name, found " + JsonKindName((*list)[i]));
  }
  return names;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < m_buildList.size(); ++i)
    if (m_buildList[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(const std::string& name, bool additive) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("SceneManager: unknown scene '" + name + "': it is not in the build list");
    return;
  }
  Schedule({index, additive});
}

void SceneManager::LoadScene(int buildIndex, bool additive) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildList.size())) {
    Log::Error("SceneManager: no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
               std::to_string(m_buildList.size()) + ")");
    return;
  }
  Schedule({buildIndex, additive});
}

void SceneManager::Schedule(LoadRequest request) {
  m_pending = request;
  if (m_scheduled) return;
  m_scheduled = true;
  m_world.AtEndOfFrame([this, alive = std::weak_ptr<bool>(m_alive)] {
    if (alive.expired()) return;
    m_scheduled = false;
    if (!m_pending) return;
    const LoadRequest request = *m_pending;
    m_pending.reset();
    LoadNow(request);
  });
}

bool SceneManager::LoadFirstScene() {
  if (m_buildList.empty()) {
    Log::Error("SceneManager: the build list is empty; there is no first scene");
    return false;
  }
  return LoadNow({0, false});
}

bool SceneManager::LoadNow(LoadRequest request) {
  const std::string& name = m_buildList[request.buildIndex];
  const std::string path = "scenes/" + name + ".json";
  Resources* resources = m_world.GetServices().resources;
  // Looking first keeps a missing scene to one error line, this one.
  std::optional<std::string> text = resources && FindTextFile(*resources, path) ? resources->LoadText(path) : std::nullopt;
  if (!text) {
    Log::Error("SceneManager: scene '" + name + "' cannot be loaded: " + path + " was not found");
    return false;
  }
  std::optional<Json> document = ParseDocument(*text, path);
  if (!document) return false;

  m_world.BeginScene(name, request.buildIndex, request.additive);
  DocumentLoader(m_world, m_registry).InstantiateRoots(*document, path);
  m_current = name;
  m_currentIndex = request.buildIndex;
  // A listener may add or remove listeners; tell the ones present now.
  const auto listeners = m_listeners;
  for (const auto& [id, listener] : listeners) listener(name, request.buildIndex);
  // Components that measure their canvas as they start (a bar fitting the HUD, a fitter placing
  // exits) read the screen's layout, not the authored sizes of objects never laid out.
  if (const Screen* screen = m_world.GetServices().screen)
    LayoutWorld(m_world, {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())});
  m_world.RunPendingStarts();
  return true;
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
  m_listeners.emplace(m_nextListener, std::move(listener));
  return m_nextListener++;
}

void SceneManager::RemoveLoadedListener(int id) { m_listeners.erase(id); }

}  // namespace Engine
