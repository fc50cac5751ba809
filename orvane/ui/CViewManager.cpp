// The view manager: registration, the start-up views, switching with its transitions and the
// announcements to listeners.
#include "orvane/ui/CViewManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/StringExt.h"
#include "orvane/ui/IView.h"
#include "orvane/ui/IViewComponent.h"
#include "orvane/ui/IViewListener.h"

namespace Orvane::UI {

namespace {

// Where a view sits, for log lines: " on <path>" for a screen, nothing for other views.
std::string Where(IView& view) {
  auto* component = dynamic_cast<Engine::Component*>(&view);
  return component && component->GetSceneObject() ? " on " + component->GetSceneObject()->GetPath() : std::string();
}

}  // namespace

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter, const std::vector<IViewComponent*>& vcs) {
  for (IViewComponent* vc : vcs)
    if (vc) vc->Setup(sceneStarter, *this);
  // Runs after the components are set up, because StartView walks the views they registered.
  StartView();
}

void CViewManager::AddView(IView& view, bool /*isDefault*/) {
  const std::string& id = view.GetViewData().m_viewId;
  // Only a living view blocks an id; once the first view is destroyed, the id can be registered
  // again.
  if (IView* first = GetView(id)) {
    Engine::Log::Error("CViewManager: view id '" + id + "' is used twice; the view" + Where(view) +
                       " is skipped and the first view" + Where(*first) + " keeps it");
    return;
  }
  m_views.emplace_back(id, Held<IView>(&view));
  for (Tween::ITween* tween : view.Tweens()) tween->Setup();
}

void CViewManager::AddViewListener(IViewListener& listener) {
  const bool known = std::any_of(m_viewListeners.begin(), m_viewListeners.end(),
                                 [&listener](const Held<IViewListener>& held) { return held.Get() == &listener; });
  if (!known) m_viewListeners.emplace_back(&listener);
}

IView* CViewManager::GetView(const std::string& viewId) const {
  for (const auto& [id, held] : m_views)
    if (id == viewId)
      if (IView* view = held.Get()) return view;
  return nullptr;
}

std::vector<IView*> CViewManager::GetViews() const {
  std::vector<IView*> out;
  for (const auto& entry : m_views)
    if (IView* view = entry.second.Get()) out.push_back(view);
  return out;
}

std::vector<IView*> CViewManager::GetShowings() const {
  std::vector<IView*> out;
  for (const Held<IView>& held : m_showings)
    if (IView* view = held.Get()) out.push_back(view);
  return out;
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
  IView* view = GetView(viewId);
  return view && TryShow(*view, flag);
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
  // A copy: a listener may add listeners while it is told.
  const std::vector<Held<IViewListener>> listeners = m_viewListeners;
  for (const Held<IViewListener>& held : listeners)
    if (IViewListener* listener = held.Get()) listener->OnChangeVisibility(viewId, state);
}

void CViewManager::StartView() {
  for (IView* view : GetViews()) {
    // ShowView is called directly, since TryShow would refuse a default view that is already
    // active and it would miss the showing list. Several defaults all go on the list, stackable or
    // not.
    if (view->GetViewData().m_isDefault) ShowView(*view, true);
    else view->SetVisible(false);
  }
}

bool CViewManager::TryShow(IView& view, bool flag) {
  if (view.Visible() == flag) return false;
  // Without stacking, a request made during a transition is dropped, not queued.
  if (IsTransitioning() && !m_isStackable) return false;
  // The old top goes first, which also takes it off the list: with A showing, a switch to B leaves
  // just B. The hide tweens are thus given to the tweener before the show tweens.
  if (flag && !m_isStackable)
    if (IView* top = Top()) ShowView(*top, false);
  ShowView(view, flag);
  return true;
}

void CViewManager::ShowView(IView& view, bool flag) {
  const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
  std::vector<Tween::ITween*> group;
  for (Tween::ITween* tween : view.Tweens())
    if (Core::StringExt::IsEqual(tween->TweenId(), tweenId)) group.push_back(tween);

  if (group.empty()) {
    // With no tween of that id there is nothing to wait for: the flag is set at once and no state
    // is announced.
    view.SetVisible(flag);
  } else {
    // Copied so that the callback can still announce the id after the view is gone.
    const std::string viewId = view.GetViewData().m_viewId;
    // Switched on before WillAppear and the tweens, so listeners and tweens find the view active.
    if (flag) view.SetVisible(true);
    OnSwitchedView(viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
    // The chainer belongs to this manager, so the group's callback never outlives it; the view may
    // be gone by then, and is then only announced.
    Held<IView> held(&view);
    m_tweener.PlayOnly(group, [this, held, viewId, flag] {
      // Listeners hear DidDisappear while the view is still visible; it is switched off right
      // after.
      OnSwitchedView(viewId, flag ? ViewState::DidAppear : ViewState::DidDisappear);
      if (!flag)
        if (IView* target = held.Get()) target->SetVisible(false);
    });
  }

  // The list changes at once, not when the tweens end, so GetShowings() already names the new view
  // during its transition.
  if (flag) m_showings.emplace_back(&view);
  else Pop();
}

// Destroyed views are dropped from the end until a living one is found; those deeper in the list
// wait there and are skipped by GetShowings().
IView* CViewManager::Top() {
  while (!m_showings.empty()) {
    if (IView* view = m_showings.back().Get()) return view;
    m_showings.pop_back();
  }
  return nullptr;
}

void CViewManager::Pop() {
  if (Top()) m_showings.pop_back();
}

}  // namespace Orvane::UI
