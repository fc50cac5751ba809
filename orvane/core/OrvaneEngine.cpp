// Host creation, the per-frame tick of the systems, scene-load notices and the link opener.
#include "orvane/core/OrvaneEngine.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/LinkOpener.h"

namespace Orvane::Core {

namespace {

// A Ref turns null once the host is freed, so a stale host never counts as live.
Engine::Ref<OrvaneEngine>& LiveHost() {
  static Engine::Ref<OrvaneEngine> host;
  return host;
}

}  // namespace

OrvaneEngine::OrvaneEngine() = default;
OrvaneEngine::~OrvaneEngine() = default;

OrvaneEngine* OrvaneEngine::Instance() { return LiveHost().Get(); }

void OrvaneEngine::ResetInstanceForTests() { LiveHost().Reset(nullptr); }

void OrvaneEngine::OnCreated() {
  OrvaneEngine* live = Instance();
  if (live && live != this && !live->GetSceneObject()->IsDestroyed()) {
    // The first scene loaded again, or a host in a later scene: the first host stays.
    GetSceneObject()->Destroy();
    return;
  }
  LiveHost().Reset(this);

  CreateSystems();
  for (size_t i = 0; i < m_systems.size(); ++i)
    if (m_systemRefs[i]) m_systems[i]->StartSystem(*this);

  // Without a scene service (a bare test world) there are no scene loads to hear of.
  if (Engine::SceneManager* scenes = GetWorld()->GetServices().scenes) {
    Engine::Ref<OrvaneEngine> self(this);
    m_scenes = scenes;
    m_sceneListener = scenes->AddLoadedListener([self](const std::string&, int buildIndex) {
      if (OrvaneEngine* host = self.Get()) host->OnSceneLoaded(buildIndex);
    });
  }
  GetWorld()->DontDestroyOnLoad(GetSceneObject());
}

void OrvaneEngine::CreateSystems() {
  Engine::DocumentLoader loader(*GetWorld());
  for (size_t i = 0; i < m_systemTemplates.size(); ++i) {
    const std::shared_ptr<Engine::TemplateAsset>& asset = m_systemTemplates[i];
    if (!asset) {
      Engine::Log::Error("OrvaneEngine: system template " + std::to_string(i) + " is missing; skipped");
      continue;
    }
    // Instantiate keeps the template's own local placement under the host's object.
    Engine::SceneObject* copy = loader.Instantiate(*asset, GetSceneObject());
    if (!copy) {
      Engine::Log::Error("OrvaneEngine: system template '" + asset->source + "' could not be built; skipped");
      continue;
    }
    ISystem* system = copy->GetComponent<ISystem>();
    auto* component = dynamic_cast<Engine::Component*>(system);
    if (!system || !component) {
      Engine::Log::Error("OrvaneEngine: system template '" + asset->source +
                         "' has no ISystem on its root; skipped");
      copy->Destroy();
      continue;
    }
    m_systems.push_back(system);
    m_systemRefs.emplace_back(component);
    system->InitSystem(*this);
  }
}

void OrvaneEngine::OnUpdate(float dt) {
  for (size_t i = 0; i < m_systems.size(); ++i)
    if (m_systemRefs[i]) m_systems[i]->UpdateSystem(dt);
}

void OrvaneEngine::OnSceneLoaded(int buildIndex) {
  for (size_t i = 0; i < m_systems.size(); ++i)
    if (m_systemRefs[i]) m_systems[i]->OnChangeScene(buildIndex);
}

void OrvaneEngine::OnDestroyed() {
  // The scene manager may already be gone at the end of the program; it then left the service.
  if (m_scenes && GetWorld()->GetServices().scenes == m_scenes) m_scenes->RemoveLoadedListener(m_sceneListener);
  m_scenes = nullptr;
}

void OrvaneEngine::LogMissingSystem(const std::string& fullName) {
  Engine::Log::Error("cant find system " + fullName + " in the OrvaneEngine");
}

bool OrvaneEngine::OpenURLiOS(const std::string& url) {
  Engine::Log::Info("ios url");
  OrvaneEngine* host = Instance();
  Engine::LinkOpener* links = host && host->GetWorld() ? host->GetWorld()->GetServices().links : nullptr;
  if (!links) {
    Engine::Log::Warning("OrvaneEngine: no link service; '" + url + "' was not opened");
    return false;
  }
  return links->Open(url);
}

}  // namespace Orvane::Core
