// An authored tween component: scales its target's rectangle through authored steps.
// Chainers and views find it by its id and play it through ITween.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenScale.h"
#include "orvane/tween/ScaleData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Image, Rect.
class TweenScale final : public TweenComponentBase<CTweenScale> {
 public:
  std::vector<ScaleData> m_scaleData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenScale::m_tweenData);
    f.Field("m_type", &TweenScale::m_type);
    f.Field("m_scaleData", &TweenScale::m_scaleData);
    f.Field("m_loopData", &TweenScale::m_loopData);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
