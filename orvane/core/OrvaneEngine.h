// The host of the engine-wide systems: builds them from authored templates when its object is
// created, starts them, ticks them, tells them of scene loads and answers look-ups by type. It
// also owns the global messenger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Document.h"
#include "engine/core/Component.h"
#include "orvane/core/CMessenger.h"
#include "orvane/core/ISystem.h"
#include "orvane/core/TypeName.h"

namespace Engine {
class SceneManager;
}

namespace Orvane::Core {

class OrvaneEngine : public Engine::Component {
 public:
  OrvaneEngine();
  ~OrvaneEngine() override;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_systemTemplates", &OrvaneEngine::m_systemTemplates);
  }

  // The live host: the first one created, or null before it exists (and once it is gone).
  static OrvaneEngine* Instance();
  // Forgets the live host so that the next one created takes over. For tests only: the game
  // creates one host per run.
  static void ResetInstanceForTests();

  // The first system, in creation order, that is a T (its class, a base or an interface), or null;
  // with assertIfNull a missing system is also logged as an error.
  template <class T>
  T* GetSystem(bool assertIfNull = false) const {
    for (size_t i = 0; i < m_systems.size(); ++i) {
      if (!m_systemRefs[i]) continue;
      if (auto* found = dynamic_cast<T*>(m_systems[i])) return found;
    }
    if (assertIfNull) LogMissingSystem(FullTypeName<T>());
    return nullptr;
  }

  void AddGlobalObserver(IObserver<>* observer) { m_globalMessenger.AddObserver(observer); }
  void RemoveGlobalObserver(IObserver<>* observer) { m_globalMessenger.RemoveObserver(observer); }
  template <class T>
  void BroadcastGlobalEvent(const T& ev) {
    m_globalMessenger.BroadcastMessage<T>(ev);
  }

  // Logs "ios url", then opens the link in the browser through the live host's link service, which
  // opens only web links. Returns whether it was opened; with no host nothing is opened.
  static bool OpenURLiOS(const std::string& url);

  // The systems in creation order (the order of every call and look-up).
  const std::vector<ISystem*>& Systems() const { return m_systems; }
  const std::vector<std::shared_ptr<Engine::TemplateAsset>>& SystemTemplates() const { return m_systemTemplates; }
  void SetSystemTemplates(std::vector<std::shared_ptr<Engine::TemplateAsset>> templates) {
    m_systemTemplates = std::move(templates);
  }

  void OnCreated() override;
  void OnUpdate(float dt) override;
  void OnDestroyed() override;

 private:
  static void LogMissingSystem(const std::string& fullName);
  void CreateSystems();
  void OnSceneLoaded(int buildIndex);

  std::vector<std::shared_ptr<Engine::TemplateAsset>> m_systemTemplates;
  std::vector<ISystem*> m_systems;
  // The component of each system, so that one destroyed by other means is no longer called.
  std::vector<Engine::Ref<Engine::Component>> m_systemRefs;
  CMessenger m_globalMessenger;

  Engine::SceneManager* m_scenes = nullptr;  // where the scene-loaded listener is registered
  int m_sceneListener = 0;
};

}  // namespace Orvane::Core
