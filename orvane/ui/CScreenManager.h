// The scene controller that owns a scene's view manager: built from the authored transition type,
// stacking mode and tween ids, it sets up the scene's screens and navigators and ticks the
// transitions every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/ISceneController.h"
#include "orvane/tween/TweenerType.h"
#include "orvane/ui/CViewManager.h"
#include "orvane/ui/ViewComponent.h"
#include "orvane/ui/ViewNavigatorData.h"

namespace Orvane::UI {

class IViewListener;

class CScreenManager : public Engine::Component, public Core::ISceneController {
 public:
  CScreenManager();
  ~CScreenManager() override;

  // Simultaneous: hide and show tweens run together; StepByStep: the hide tweens first.
  Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
  // The scene's screens and navigators, set up in this order.
  std::vector<Engine::Ref<ViewComponent>> m_viewComponents;
  bool m_isStackable = false;
  std::string m_onShowTweenId = "onshowscreen";
  std::string m_onHideTweenId = "onhidescreen";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_transitionType", &CScreenManager::m_transitionType);
    f.Field("m_viewComponents", &CScreenManager::m_viewComponents);
    f.Field("m_isStackable", &CScreenManager::m_isStackable);
    f.Field("m_onShowTweenId", &CScreenManager::m_onShowTweenId);
    f.Field("m_onHideTweenId", &CScreenManager::m_onHideTweenId);
  }

  // Creates the view manager, sets up the view components and shows the default views.
  void InitSceneController(Core::ISceneStarter& sceneStarter) override;
  void StartSceneController(Core::ISceneStarter&) override {}
  void UpdateSceneController(float dt) override;

  // Switches the view; whether the switch was started is not reported. Before the controller is
  // initialised there are no views and nothing happens.
  void ShowScreen(const std::string& screenId, bool flag);
  void ShowScreen(const ViewNavigatorData& navData);
  // Before InitSceneController there is no manager to add to: the listener is logged and dropped.
  void AddScreenListener(IViewListener& listener);

  // Null before InitSceneController.
  CViewManager* GetViewManager() const { return m_viewManager.get(); }
  // The id of the screen shown last (the top of the stack); empty when none is shown.
  std::string TopScreenId() const;

 private:
  std::unique_ptr<CViewManager> m_viewManager;
};

}  // namespace Orvane::UI
