// Builds the rotation tween of an authored TweenRotation.
#include "orvane/tween/TweenRotation.h"

namespace Orvane::Tween {

void TweenRotation::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

}  // namespace Orvane::Tween
