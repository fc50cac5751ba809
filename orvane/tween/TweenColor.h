// An authored tween component: recolours its target picture or label through authored steps.
// Chainers and views find it by its id and play it through ITween.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenColor.h"
#include "orvane/tween/ColorData.h"
#include "orvane/tween/TweenComponentBase.h"

namespace Orvane::Tween {

// Target types: Image, Text.
class TweenColor final : public TweenComponentBase<CTweenColor> {
 public:
  std::vector<ColorData> m_colorData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenColor::m_tweenData);
    f.Field("m_type", &TweenColor::m_type);
    f.Field("m_colorData", &TweenColor::m_colorData);
    f.Field("m_loopData", &TweenColor::m_loopData);
  }

 protected:
  void Emplace(Engine::SceneObject* target) override;
};

}  // namespace Orvane::Tween
