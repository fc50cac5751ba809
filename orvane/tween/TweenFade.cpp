// Builds the fade tween of an authored TweenFade.
#include "orvane/tween/TweenFade.h"

namespace Orvane::Tween {

void TweenFade::Emplace(Engine::SceneObject* target) {
  m_tween.emplace(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData, m_shouldFlipOnStart);
}

}  // namespace Orvane::Tween
