// An authored tween component: moves its target's anchored position through authored steps.
// Chainers and views find it by its id and play it through ITween.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/tween/MoveData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Image, Rect.
class TweenMove final : public TweenComponentBase<CTweenMove> {
 public:
  std::vector<MoveData> m_moveData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenMove::m_tweenData);
    f.Field("m_type", &TweenMove::m_type);
    f.Field("m_moveData", &TweenMove::m_moveData);
    f.Field("m_loopData", &TweenMove::m_loopData);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
