// Starting and ticking a scene's controllers, and the starter's look-up log line.
#include "orvane/core/SceneStarter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "orvane/core/OrvaneEngine.h"

namespace Orvane::Core {

// Runs a scene's controllers: OnStart gathers them from the authored objects, initialises them and
// then starts them, and OnUpdate ticks them in the same order. m_controllers and m_controllerRefs
// grow together, so an index means the same controller in both. ControllerAt relies on that to
// turn a destroyed controller into null, which the loops skip.
void ISceneStarter::LogMissingController(const std::string& fullName) {
  ::Engine::Log::Error("cant find controller " + fullName + " in ISceneStarter");
}

SceneStarter::SceneStarter() = default;
SceneStarter::~SceneStarter() = default;

ISceneController* SceneStarter::ControllerAt(size_t index) const {
  return m_controllerRefs[index] ? m_controllers[index] : nullptr;
}

void SceneStarter::OnStart() {
  m_engine = OrvaneEngine::Instance();
  if (!m_engine) ::Engine::Log::Warning("SceneStarter: no OrvaneEngine is running; controllers start without one");

  for (::Engine::SceneObject* object : m_sceneControllerObjs) {
    ISceneController* controller = object ? object->GetComponent<ISceneController>() : nullptr;
    auto* component = dynamic_cast<::Engine::Component*>(controller);
    if (!controller || !component) {
      ::Engine::Log::Error("scene controller objects " + (object ? object->ToString() : std::string("null")) +
                           " is not a scene controller");
      continue;
    }
    // An object listed twice yields the same controller, which must not be initialised or ticked
    // twice.
    if (std::find(m_controllers.begin(), m_controllers.end(), controller) != m_controllers.end()) continue;
    m_controllers.push_back(controller);
    m_controllerRefs.emplace_back(component);
  }

  // A separate pass, so every surviving controller has been initialised before the first one is
  // started.
  for (size_t i = 0; i < m_controllers.size(); ++i)
    if (ISceneController* controller = ControllerAt(i)) controller->InitSceneController(*this);
  for (size_t i = 0; i < m_controllers.size(); ++i)
    if (ISceneController* controller = ControllerAt(i)) controller->StartSceneController(*this);
}

void SceneStarter::OnUpdate(float dt) {
  for (size_t i = 0; i < m_controllers.size(); ++i)
    if (ISceneController* controller = ControllerAt(i)) controller->UpdateSceneController(dt);
}

}  // namespace Orvane::Core
