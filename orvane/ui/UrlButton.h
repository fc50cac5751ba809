// A button that pulses without end and opens its web link when tapped.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::UI {

class UrlButton : public Engine::Component {
 public:
  // Authored: the web address opened on tap.
  std::string LinkAndroid;
  // Authored and kept for another platform; not used.
  std::string LinkIOS;

  template <class F>
  static void Describe(F& f) {
    f.Field("LinkAndroid", &UrlButton::LinkAndroid);
    f.Field("LinkIOS", &UrlButton::LinkIOS);
  }

  // Makes the object tappable and starts the pulse.
  void OnStart() override;
  // Advances the pulse.
  void OnUpdate(float dt) override;

  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 private:
  void OnTap();

  CGestureHandler m_tapHandler;
  Tween::CTweenChainer m_tweener;
};

}  // namespace Orvane::UI
