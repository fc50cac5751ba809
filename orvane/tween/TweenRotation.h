// An authored tween component: turns its target through authored steps, taking start angles above
// 180 the short way round. Chainers and views find it by its id and play it through ITween.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenRotation.h"
#include "orvane/tween/RotationData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Image, Rect.
class TweenRotation final : public TweenComponentBase<CTweenRotation> {
 public:
  std::vector<RotationData> m_rotationData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenRotation::m_tweenData);
    f.Field("m_type", &TweenRotation::m_type);
    f.Field("m_rotationData", &TweenRotation::m_rotationData);
    f.Field("m_loopData", &TweenRotation::m_loopData);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
