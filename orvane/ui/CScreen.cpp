// A screen: collecting its tweens and registering with its manager.
#include "orvane/ui/CScreen.h"

#include "engine/core/SceneObject.h"
#include "orvane/ui/IViewManager.h"

namespace Orvane::UI {

// Gathers a screen's tweens at setup and hands the screen to the view manager, which later asks
// for them and switches the object's active flag.
void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
  m_viewManager = &viewManager;
  m_tweens.clear();
  for (Tween::ITween* tween : GetSceneObject()->GetComponents<Tween::ITween>(Engine::Search::All))
    m_tweens.emplace_back(tween);
  // Must come last: AddView calls Tweens() to set each tween up, so the list has to be filled by
  // then.
  viewManager.AddView(*this, m_data.m_isDefault);
}

std::vector<Tween::ITween*> CScreen::Tweens() const {
  std::vector<Tween::ITween*> out;
  out.reserve(m_tweens.size());
  for (const Tween::TweenHandle& handle : m_tweens)
    if (Tween::ITween* tween = handle.Get()) out.push_back(tween);
  return out;
}

bool CScreen::Visible() const { return GetSceneObject()->IsActiveSelf(); }

void CScreen::SetVisible(bool visible) { GetSceneObject()->SetActive(visible); }

}  // namespace Orvane::UI
