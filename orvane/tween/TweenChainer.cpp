// The self-playing chainer component.
#include "orvane/tween/TweenChainer.h"

namespace Orvane::Tween {

// Builds the chainer from the configured type, collects the tweens before Replay looks up ids
// among them, and advances it with each update.
void TweenChainer::OnStart() {
  m_tweener = CTweenChainer(m_tweenerType);
  m_tweener.Add(GetSceneObject(), true);
  Replay();
}

void TweenChainer::OnUpdate(float dt) { m_tweener.Update(dt); }

void TweenChainer::Replay() {
  m_tweener.FastForward();
  m_tweener.PlayExistingTween(m_playOnAwake);
}

void TweenChainer::Play(const std::string& tweenId) { m_tweener.PlayExistingTween({tweenId}); }

}  // namespace Orvane::Tween
