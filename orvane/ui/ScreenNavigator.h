// A tappable element that switches a view of its scene, with a sound when the switch happens, and
// optionally objects shown exactly while that view is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/ui/CGestureHandler.h"
#include "orvane/ui/IViewListener.h"
#include "orvane/ui/ViewComponent.h"
#include "orvane/ui/ViewNavigatorData.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::UI {

class IViewManager;

class ScreenNavigator : public ViewComponent, public IViewListener {
 public:
  ScreenNavigator();
  ~ScreenNavigator() override;

  ViewNavigatorData m_data;  // authored
  // Authored: active from the moment the view starts to appear until it starts to disappear.
  std::vector<Engine::Ref<Engine::SceneObject>> m_listeners;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_data", &ScreenNavigator::m_data);
    f.Field("m_listeners", &ScreenNavigator::m_listeners);
  }

  // Takes the sound-effect manager from the audio system (none without a host or audio system: the
  // navigator is then silent), makes its object tappable and, with listener objects, listens to the
  // views.
  void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
  // Switches the view; only a switch that was started plays the sound.
  void OnTap();
  void OnChangeVisibility(const std::string& viewId, ViewState state) override;

  CGestureHandler& GetTapHandler() { return m_tapHandler; }

 private:
  IViewManager* m_viewManager = nullptr;
  CGestureHandler m_tapHandler;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::UI
