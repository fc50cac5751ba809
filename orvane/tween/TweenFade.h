// An authored tween component: fades its target's opacity through authored steps, optionally
// flipping it first. Chainers and views find it by its id and play it through ITween.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenFade.h"
#include "orvane/tween/FadeData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Image, Group, Text.
class TweenFade final : public TweenComponentBase<CTweenFade> {
 public:
  std::vector<FadeData> m_fadeData;
  // Sets the opacity to the far side of the fade before it starts (see CTweenFade).
  bool m_shouldFlipOnStart = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenFade::m_tweenData);
    f.Field("m_type", &TweenFade::m_type);
    f.Field("m_fadeData", &TweenFade::m_fadeData);
    f.Field("m_loopData", &TweenFade::m_loopData);
    f.Field("m_shouldFlipOnStart", &TweenFade::m_shouldFlipOnStart);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
