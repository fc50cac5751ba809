// Shows and hides the views of one scene: plays their show and hide tweens on one chainer, keeps the
// stack of shown views and tells the listeners when a view will and did appear or disappear.
//
// Without stacking the manager keeps one view at a time: showing a view first hides the one on top,
// and a switch asked for while a transition plays is refused (dropped, not queued). With stacking a
// view is shown over the others, and switches are accepted during transitions.
//
// Hiding pops the top of the stack, whatever view is on top, also in stacking mode where the view
// hidden may lie further down; callers hide the top view. An empty stack is safe: a show then hides
// nothing first, and a hide pops nothing.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/TweenerType.h"
#include "orvane/ui/IViewManager.h"

namespace Orvane::Core {
class ISceneStarter;
}

namespace Orvane::UI {

class IView;
class IViewComponent;
class IViewListener;

class CViewManager : public IViewManager {
 public:
  CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId, std::string hideTweenId);

  // Sets up each component in order (screens register here), then shows the default views and
  // hides every other one at once.
  void SetupViewComponents(Core::ISceneStarter& sceneStarter, const std::vector<IViewComponent*>& vcs);

  bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
  // Registers the view under its id and sets up its tweens. An id that is already registered is an
  // authoring error: it is logged and the first view keeps the id. isDefault is not used; the view's
  // own data decides at start.
  void AddView(IView& view, bool isDefault) override;
  // Adds the listener once; listeners are told in the order they were added.
  void AddViewListener(IViewListener& listener) override;
  bool SwitchView(const std::string& viewId, bool flag) override;
  void OnSwitchedView(const std::string& viewId, ViewState state) override;
  void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

  // The view registered under exactly this id, or null.
  IView* GetView(const std::string& viewId) const;
  // The registered views in registration order.
  std::vector<IView*> GetViews() const;
  // The stack of shown views, bottom first; the top is the last.
  std::vector<IView*> GetShowings() const;
  bool IsStackable() const { return m_isStackable; }
  const std::string& GetShowTweenId() const { return m_showTweenId; }
  const std::string& GetHideTweenId() const { return m_hideTweenId; }
  const Tween::CTweenChainer& GetTweener() const { return m_tweener; }

 private:
  // A view or listener held without outliving it: one that is a component is followed through its
  // life token and reads as null once it is gone.
  template <class T>
  class Held {
   public:
    explicit Held(T* target) : m_target(target) {
      if (auto* component = dynamic_cast<Engine::Component*>(target)) {
        m_token = component->LifeToken();
        m_followed = true;
      }
    }
    T* Get() const {
      if (!m_followed) return m_target;
      const std::shared_ptr<bool> alive = m_token.lock();
      return alive && *alive ? m_target : nullptr;
    }

   private:
    T* m_target;
    std::weak_ptr<bool> m_token;
    bool m_followed = false;
  };

  void StartView();
  bool TryShow(IView& view, bool flag);
  void ShowView(IView& view, bool flag);
  // The top of the stack, dropping views that are gone; null when the stack is empty.
  IView* Top();
  void Pop();

  std::vector<std::pair<std::string, Held<IView>>> m_views;  // in registration order
  std::vector<Held<IView>> m_showings;                       // most recent last
  std::vector<Held<IViewListener>> m_viewListeners;
  Tween::CTweenChainer m_tweener;
  bool m_isStackable;
  std::string m_showTweenId;
  std::string m_hideTweenId;
};

}  // namespace Orvane::UI
