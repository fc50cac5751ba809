// A part of the game scene driven by the main controller: started once after every part has been
// collected, then ticked every frame.
#pragma once

namespace Orvane::Core {
class ISceneStarter;
}

namespace Orvane::PointClick {

class IMainGameController;

class ISubGameController {
 public:
  virtual ~ISubGameController() = default;

  virtual void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) = 0;
  virtual void UpdateSubGameController(float dt) = 0;
};

}  // namespace Orvane::PointClick
