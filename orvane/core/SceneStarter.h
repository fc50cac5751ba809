// The per-scene starter: collects the scene's controllers from its authored objects when it first
// becomes active, initialises and starts them, and ticks them every frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/ISceneController.h"
#include "orvane/core/ISceneStarter.h"

namespace Orvane::Core {

class SceneStarter : public ::Engine::Component, public ISceneStarter {
 public:
  SceneStarter();
  ~SceneStarter() override;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneControllerObjs", &SceneStarter::m_sceneControllerObjs);
  }

  OrvaneEngine* Engine() const override { return m_engine; }

  // The controllers in starter order: each once, in the order of their objects.
  const std::vector<ISceneController*>& Controllers() const { return m_controllers; }
  const std::vector<::Engine::SceneObject*>& SceneControllerObjs() const { return m_sceneControllerObjs; }
  void SetSceneControllerObjs(std::vector<::Engine::SceneObject*> objects) {
    m_sceneControllerObjs = std::move(objects);
  }

  void OnStart() override;
  void OnUpdate(float dt) override;

 protected:
  size_t ControllerCount() const override { return m_controllers.size(); }
  ISceneController* ControllerAt(size_t index) const override;

 private:
  std::vector<::Engine::SceneObject*> m_sceneControllerObjs;
  std::vector<ISceneController*> m_controllers;
  // The component of each controller, so that one destroyed before its scene is no longer called.
  std::vector<::Engine::Ref<::Engine::Component>> m_controllerRefs;
  OrvaneEngine* m_engine = nullptr;
};

}  // namespace Orvane::Core
