// Engine scenes by name or build index: loads happen at the end of the frame, replace the roots of
// the scenes before them (surviving roots stay) and are announced to listeners.
//
// A scene is the document "scenes/<Name>.json": {"roots": [ ... ]} or a single root object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"

namespace Engine {

class Resources;
class World;

class SceneManager {
 public:
  using LoadedListener = std::function<void(const std::string& name, int buildIndex)>;

  // `buildList` holds the scene names in build order. The manager makes itself the world's scene
  // service when there is none yet.
  SceneManager(World& world, std::vector<std::string> buildList,
               const ComponentRegistry& registry = ComponentRegistry::Default());
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Reads a build list (a JSON array of scene names, such as "scenes/build"); empty after logging
  // when it is missing or malformed.
  static std::vector<std::string> ReadBuildList(Resources& resources, const std::string& path = "scenes/build");

  const std::vector<std::string>& BuildList() const { return m_buildList; }
  // The build index of a scene name, or -1.
  int BuildIndexOf(const std::string& name) const;

  // Asks for a scene to be loaded at the end of this frame. Without `additive` every root that does
  // not survive loads is destroyed first. A later request in the same frame replaces an earlier one.
  // An unknown name or index logs an error and asks for nothing.
  void LoadScene(const std::string& name, bool additive = false);
  void LoadScene(int buildIndex, bool additive = false);
  bool IsLoadPending() const { return m_pending.has_value(); }

  // Loads build index 0 at once, for start-up when no frame runs yet. Returns whether it loaded.
  bool LoadFirstScene();

  // Listeners hear (name, build index) after a scene's roots are built, before first-active hooks.
  int AddLoadedListener(LoadedListener listener);
  void RemoveLoadedListener(int id);

  // The name and build index of the scene last loaded (empty and -1 before any).
  const std::string& CurrentScene() const { return m_current; }
  int CurrentBuildIndex() const { return m_currentIndex; }

 private:
  struct LoadRequest {
    int buildIndex;
    bool additive;
  };
  void Schedule(LoadRequest request);
  bool LoadNow(LoadRequest request);

  World& m_world;
  std::vector<std::string> m_buildList;
  const ComponentRegistry& m_registry;
  std::optional<LoadRequest> m_pending;
  bool m_scheduled = false;
  std::string m_current;
  int m_currentIndex = -1;
  std::map<int, LoadedListener> m_listeners;
  int m_nextListener = 1;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Engine
