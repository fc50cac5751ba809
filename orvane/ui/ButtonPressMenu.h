// A button that shrinks while pressed: plays its "tw_scale_down" tweens on pointer down and its
// "tw_scale_normal" tweens on pointer up.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::UI {

class ButtonPressMenu : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  // Collects the tweens on its object and below.
  void OnStart() override;
  void OnUpdate(float dt) override;

  void OnPointerDown(const Engine::PointerEventData& e) override;
  void OnPointerUp(const Engine::PointerEventData& e) override;

  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 private:
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Orvane::UI
