// Shortcuts that build common tweens in code (pulse, fades, slides, a turn), and a tiny wrapper that
// replays one tween and advances it. The tweens come back not yet played unless a shortcut says so.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenFade.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/tween/CTweenRotationV2.h"
#include "orvane/tween/CTweenScale.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/TargetType.h"
#include "orvane/tween/TweenHandle.h"

namespace Orvane::Tween {

class Tweener {
 public:
  // The element's rectangle scales to (targetScale, targetScale) with OutQuad and back again (one
  // yoyo repeat), so it ends at the scale it had when played.
  static std::unique_ptr<CTweenScale> Pulse(Engine::SceneObject* obj, float targetScale, float duration);
  // A linear fade to alpha with flip-on-start: the opacity first jumps to the far side.
  static std::unique_ptr<CTweenFade> Fade(Engine::SceneObject* obj, float alpha, TargetType type, float duration);
  static std::unique_ptr<CTweenFade> FadeIn(Engine::SceneObject* obj, TargetType type, float duration);
  static std::unique_ptr<CTweenFade> FadeOut(Engine::SceneObject* obj, TargetType type, float duration);
  // From 0 up to 1 with OutQuad and back down to 0 (flip-on-start, one yoyo repeat).
  static std::unique_ptr<CTweenFade> FadeInOut(Engine::SceneObject* obj, float duration, TargetType type);
  // Moves the element by -from at once and returns a move back to where it was (OutQuad).
  static std::unique_ptr<CTweenMove> Slide(Engine::RectTransform* rect, Engine::Vec2 from, float duration);
  // Slide by (0, 10) and by (-10, 0). Both always take 0.1 s: the duration is not used.
  static std::unique_ptr<CTweenMove> SlideFromBottom(Engine::RectTransform* rect, float duration);
  static std::unique_ptr<CTweenMove> SlideFromRight(Engine::RectTransform* rect, float duration);
  // Turns the element's rectangle by rot degrees (OutQuad), from whatever angle it has.
  static std::unique_ptr<CTweenRotationV2> RotateBy(Engine::SceneObject* obj, float rot, float duration);

  // The wrapper. A tween that is neither a component nor shared must outlive it.
  explicit Tweener(ITween* tw) : m_tween(tw) {}
  explicit Tweener(std::shared_ptr<ITween> tw) : m_tween(std::move(tw)) {}
  // Fast-forwards the tween, then plays it again from where that leaves the element.
  void Play();
  // Advances the tween; false once it is not playing (or is gone).
  bool Update(float dt);

 private:
  TweenHandle m_tween;
};

}  // namespace Orvane::Tween
