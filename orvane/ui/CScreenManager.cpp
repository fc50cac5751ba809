// The screen manager: creating the view manager and passing switches and listeners on to it.
#include "orvane/ui/CScreenManager.h"

#include "orvane/ui/IView.h"

#include "engine/core/Log.h"
#include "orvane/ui/IViewComponent.h"
#include "orvane/ui/IViewListener.h"

namespace Orvane::UI {

// Builds a scene's view manager from the authored settings and forwards switches, listeners and
// the frame tick to it. InitSceneController has to run first: until then m_viewManager is null,
// and the forwarding methods test for that.
CScreenManager::CScreenManager() = default;
CScreenManager::~CScreenManager() = default;

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
  m_viewManager = std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
  std::vector<IViewComponent*> components;
  components.reserve(m_viewComponents.size());
  // Unset references drop out but the order stays, which matters when two views share an id: the
  // first keeps it.
  for (const Engine::Ref<ViewComponent>& ref : m_viewComponents)
    if (ViewComponent* component = ref.Get()) components.push_back(component);
  // This also shows the default views, so a listener added through AddScreenListener afterwards
  // has missed the start of their transitions.
  m_viewManager->SetupViewComponents(sceneStarter, components);
}

void CScreenManager::UpdateSceneController(float dt) {
  if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

void CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
  if (m_viewManager) m_viewManager->SwitchView(screenId, flag);
}

void CScreenManager::ShowScreen(const ViewNavigatorData& navData) { ShowScreen(navData.m_viewId, navData.m_flag); }

void CScreenManager::AddScreenListener(IViewListener& listener) {
  if (!m_viewManager) {
    Engine::Log::Warning("CScreenManager: a screen listener was added before the screen manager was initialised; "
                         "it is not added");
    return;
  }
  m_viewManager->AddViewListener(listener);
}

std::string CScreenManager::TopScreenId() const {
  if (!m_viewManager) return {};
  const std::vector<IView*> showing = m_viewManager->GetShowings();
  // With A shown and then B stacked on it, this gives B's id.
  return showing.empty() ? std::string() : showing.back()->GetViewData().m_viewId;
}

}  // namespace Orvane::UI
