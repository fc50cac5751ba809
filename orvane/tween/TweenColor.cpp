// Builds the color tween of an authored TweenColor.
#include "orvane/tween/TweenColor.h"

namespace Orvane::Tween {

void TweenColor::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

}  // namespace Orvane::Tween
