// A chainer that plays by itself: when its object first becomes active it collects every tween on
// the object and below it and plays its listed ids as one group; it advances them every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/TweenerType.h"

namespace Orvane::Tween {

class TweenChainer final : public Engine::Component {
 public:
  TweenerType m_tweenerType = TweenerType::Simultaneous;
  // The tween ids played when the component starts, and by Replay.
  std::vector<std::string> m_playOnAwake;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenerType", &TweenChainer::m_tweenerType);
    f.Field("m_playOnAwake", &TweenChainer::m_playOnAwake);
  }

  void OnStart() override;
  void OnUpdate(float dt) override;

  // Ends every running group at once (no callbacks), then plays m_playOnAwake as one group. Ids that
  // no tween has are passed over silently.
  void Replay();
  // Plays the tweens with this id as one group.
  void Play(const std::string& tweenId);
  void Stop() { m_tweener.Stop(); }
  void FastForward() { m_tweener.FastForward(); }

  CTweenChainer& GetTweener() { return m_tweener; }

 private:
  CTweenChainer m_tweener;
};

}  // namespace Orvane::Tween
