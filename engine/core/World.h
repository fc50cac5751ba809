// The world holds every root object, runs the component life cycle each frame, destroys objects at
// the end of the frame and keeps the record of loaded engine scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"

namespace Engine {

struct SceneInfo {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
};

class World {
 public:
  // Roots marked to survive scene loads belong to this scene handle.
  static constexpr int kSurvivingScene = -1;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new object with its rectangle: the last child of `parent`, or a root of the active scene.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
  // The root object with that name in any scene, or the object at a "/" path from it.
  SceneObject* Find(std::string_view path) const;

  // Moves the root of `object` into the surviving scene, so it outlives scene loads.
  void DontDestroyOnLoad(SceneObject* object);
  bool IsSurviving(const SceneObject* object) const;

  // ---- scenes ----
  // Opens a new scene record; later roots are created in it. Without `additive` the roots of every
  // other scene (except the surviving one) are destroyed first.
  int BeginScene(std::string name, int buildIndex, bool additive);
  const SceneInfo* ActiveScene() const;
  const std::vector<SceneInfo>& Scenes() const { return m_scenes; }
  int SceneOf(const SceneObject* object) const;

  Services& GetServices() { return m_services; }
  const Services& GetServices() const { return m_services; }

  // ---- frame ----
  // Runs pending first-active hooks, then every active component's update in hierarchy order.
  void Update(float dt);
  // Destroys what was marked during the frame, then runs the end-of-frame actions in order.
  void EndFrame();
  // Queues work for the end of this frame, after the destruction of marked objects.
  void AtEndOfFrame(std::function<void()> action);
  // Runs the first-active hooks of components that are now active and have not started.
  void RunPendingStarts();
  long FrameCount() const { return m_frameCount; }

  // ---- the app leaving ----
  // Called when the app is about to stop running (its window closes, it goes to the background):
  // the last moment to save. Listeners are called newest first; a listener may remove itself.
  int AddSuspendListener(std::function<void()> listener);
  bool RemoveSuspendListener(int id);
  void Suspend();

  // ---- building ----
  // While a document is being built, created hooks wait until the outermost EndConstruction.
  void BeginConstruction() { ++m_constructionDepth; }
  void EndConstruction();

  // Destroys every object now (used when the world itself ends).
  void Clear();

  // ---- for SceneObject and Component ----
  int NextInstanceId() { return ++m_lastId; }
  void OnComponentAdded(Component* component);
  void RequestDestroy(SceneObject* object);
  void RequestDestroy(Component* component);
  void AdoptRoot(std::unique_ptr<SceneObject> object, int scene);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* object);

 private:
  ListenerList<void()> m_suspendListeners;

  void DestroyNow(SceneObject* object);
  void FlushDestroyed();
  void CallCreated(Component* component);

  Services m_services;
  std::vector<std::unique_ptr<SceneObject>> m_roots;
  std::vector<SceneInfo> m_scenes;
  int m_activeScene = 0;
  int m_nextSceneHandle = 1;
  int m_lastId = 0;
  long m_frameCount = 0;
  int m_constructionDepth = 0;
  std::vector<Ref<Component>> m_pendingCreated;
  std::vector<Ref<Component>> m_pendingStart;
  std::vector<Ref<SceneObject>> m_pendingDestroyObjects;
  std::vector<Ref<Component>> m_pendingDestroyComponents;
  std::vector<std::function<void()>> m_endOfFrame;
  std::vector<Component*> m_updateList;
};

}  // namespace Engine
