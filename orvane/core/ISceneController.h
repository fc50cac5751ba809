// The interface of a per-scene controller: created, started and ticked by its scene's starter.
#pragma once

namespace Orvane::Core {

class ISceneStarter;

// Every controller of a scene is initialised before any is started; by then all systems are started.
class ISceneController {
 public:
  virtual ~ISceneController() = default;

  virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
  virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
  virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Orvane::Core
