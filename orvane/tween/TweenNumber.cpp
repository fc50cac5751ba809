// Builds the number tween of an authored TweenNumber.
#include "orvane/tween/TweenNumber.h"

namespace Orvane::Tween {

void TweenNumber::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

}  // namespace Orvane::Tween
