// Builds the move tween of an authored TweenMove.
#include "orvane/tween/TweenMove.h"

namespace Orvane::Tween {

void TweenMove::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

}  // namespace Orvane::Tween
