// Builds the scale tween of an authored TweenScale.
#include "orvane/tween/TweenScale.h"

namespace Orvane::Tween {

void TweenScale::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

}  // namespace Orvane::Tween
