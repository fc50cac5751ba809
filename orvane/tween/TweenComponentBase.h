// The shared part of the authored tween components (move, fade, scale, ...): the common data, the
// target type and the loop, and the inner tween that Setup builds for the target object. Everything
// a chainer calls is forwarded to that inner tween.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TargetType.h"
#include "orvane/tween/TweenCommonData.h"

namespace Orvane::Tween {

// Inner is the tween kind the component builds (CTweenMove, CTweenFade, ...).
template <class Inner>
class TweenComponentBase : public Engine::Component, public ITween {
 public:
  TweenCommonData m_tweenData;
  TargetType m_type = TargetType::Image;
  LoopData m_loopData;

  const std::string& TweenId() const override { return m_tweenData.m_id; }
  bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
  // Builds a new, idle inner tween for the target object from the authored values; a tween that was
  // running is dropped where it is.
  void Setup() override {
    m_tween.reset();
    Emplace(m_tweenData.GetTweenObject(GetSceneObject()));
  }
  // A component that was never set up (played directly rather than through a chainer or a view) is
  // set up first.
  void Play() override {
    if (!m_tween) Setup();
    m_tween->Play();
  }
  void Stop() override {
    if (m_tween) m_tween->Stop();
  }
  void FastForward() override {
    if (m_tween) m_tween->FastForward();
  }
  bool UpdateTween(float dt) override { return m_tween && m_tween->UpdateTween(dt); }

  // The inner tween, or null before the first Setup.
  Inner* GetTween() { return m_tween ? &*m_tween : nullptr; }
  const Inner* GetTween() const { return m_tween ? &*m_tween : nullptr; }

 protected:
  // Constructs m_tween over `target` from the component's fields.
  virtual void Emplace(Engine::SceneObject* target) = 0;

  std::optional<Inner> m_tween;
};

}  // namespace Orvane::Tween
