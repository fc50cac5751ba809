// The pressed look of a menu button, played through its chainer.
#include "orvane/ui/ButtonPressMenu.h"

#include "engine/core/SceneObject.h"

namespace Orvane::UI {

void ButtonPressMenu::OnStart() { m_tweener.Add(GetSceneObject(), true); }

void ButtonPressMenu::OnUpdate(float dt) { m_tweener.Update(dt); }

void ButtonPressMenu::OnPointerDown(const Engine::PointerEventData&) {
  m_tweener.Stop();
  m_tweener.PlayExistingTween({"tw_scale_down"});
}

void ButtonPressMenu::OnPointerUp(const Engine::PointerEventData&) {
  m_tweener.Stop();
  m_tweener.PlayExistingTween({"tw_scale_normal"});
}

}  // namespace Orvane::UI
