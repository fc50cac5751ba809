// The navigator: its tap, its sound and its listener objects.
#include "orvane/ui/ScreenNavigator.h"

#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/ui/IViewManager.h"

namespace Orvane::UI {

// The constructor and destructor stay empty: the connections to the view manager, the sound
// manager and the tap are made in Setup.
ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
  m_viewManager = &viewManager;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  m_tapHandler = CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  // The tap callback looks the navigator up through this reference on each tap, so a tap that
  // arrives after the navigator is gone does nothing.
  Engine::Ref<ScreenNavigator> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    if (ScreenNavigator* navigator = self.Get()) navigator->OnTap();
  });

  if (!m_listeners.empty()) viewManager.AddViewListener(*this);
}

void ScreenNavigator::OnTap() {
  // A refused switch, such as one asked for while a transition plays without stacking, returns
  // before the sound.
  if (!m_viewManager || !m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
  // Changes of other views arrive here too. WillDisappear already gives false, so the objects go
  // inactive before the view's hide tween ends.
  if (viewId != m_data.m_viewId) return;
  const bool shown = state == ViewState::WillAppear || state == ViewState::DidAppear;
  for (const Engine::Ref<Engine::SceneObject>& ref : m_listeners)
    if (Engine::SceneObject* object = ref.Get()) object->SetActive(shown);
}

}  // namespace Orvane::UI
