// A scene component that takes part in a scene's views (a screen or a navigator): set up once by the
// screen manager when its scene starts.
#pragma once

namespace Orvane::Core {
class ISceneStarter;
}

namespace Orvane::UI {

class IViewManager;

class IViewComponent {
 public:
  virtual ~IViewComponent() = default;

  virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

}  // namespace Orvane::UI
