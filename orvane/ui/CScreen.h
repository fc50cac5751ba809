// A full-screen panel of a scene shown and hidden by the scene's screen manager: its visibility is
// its own object's active flag, and its show and hide tweens are the tween components on its object
// and below it.
#pragma once

#include <vector>

#include "orvane/tween/TweenHandle.h"
#include "orvane/ui/IView.h"
#include "orvane/ui/ViewComponent.h"
#include "orvane/ui/ViewData.h"

namespace Orvane::UI {

class IViewManager;

class CScreen : public ViewComponent, public IView {
 public:
  ViewData m_data;  // authored

  template <class F>
  static void Describe(F& f) {
    f.Field("m_data", &CScreen::m_data);
  }

  // Keeps the manager, collects every tween on the object and below it (inactive objects included)
  // and registers the screen with the manager.
  void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

  const ViewData& GetViewData() const override { return m_data; }
  std::vector<Tween::ITween*> Tweens() const override;
  // The object's own active flag (not whether a parent hides it).
  bool Visible() const override;
  void SetVisible(bool visible) override;

  IViewManager* GetViewManager() const { return m_viewManager; }

 private:
  IViewManager* m_viewManager = nullptr;
  // Handles, so that a tween component destroyed before the screen is simply left out.
  std::vector<Tween::TweenHandle> m_tweens;
};

}  // namespace Orvane::UI
