// An authored tween component: counts the number its target label shows from one value to another.
// Chainers and views find it by its id and play it through ITween.
#pragma once

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenNumber.h"
#include "orvane/tween/NumberData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Text.
class TweenNumber final : public TweenComponentBase<CTweenNumber> {
 public:
  NumberData m_numData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenNumber::m_tweenData);
    f.Field("m_type", &TweenNumber::m_type);
    f.Field("m_numData", &TweenNumber::m_numData);
    f.Field("m_loopData", &TweenNumber::m_loopData);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
