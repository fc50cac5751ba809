// The tween shortcuts and the replaying wrapper.
#include "orvane/tween/Tweener.h"

#include <string>
#include <vector>

#include "orvane/tween/Easing.h"
#include "orvane/tween/FadeData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/RotationData.h"
#include "orvane/tween/ScaleData.h"
#include "orvane/tween/TweenData.h"
#include "orvane/tween/TweenType.h"

namespace Orvane::Tween {

namespace {

// The slides that take a fixed time, whatever their callers ask for.
constexpr float kFixedSlideDuration = 0.1f;

// Gives FadeInOut its tween id; a null object yields an empty id instead of a crash.
std::string NameOf(const Engine::SceneObject* obj) { return obj ? obj->GetName() : std::string(); }

}  // namespace

std::unique_ptr<CTweenScale> Tweener::Pulse(Engine::SceneObject* obj, float targetScale, float duration) {
  return std::make_unique<CTweenScale>(TargetType::Rect, obj,
                                       ScaleData({targetScale, targetScale}, duration, Easing::OutQuad, 0.0f),
                                       LoopData(1, Loop::Yoyo));
}

// The final true is the flip-on-start flag, so FadeIn starts from opacity 0 and FadeOut from 1,
// whatever the element shows beforehand.
std::unique_ptr<CTweenFade> Tweener::Fade(Engine::SceneObject* obj, float alpha, TargetType type, float duration) {
  return std::make_unique<CTweenFade>(obj, alpha, duration, type, true);
}

std::unique_ptr<CTweenFade> Tweener::FadeIn(Engine::SceneObject* obj, TargetType type, float duration) {
  return Fade(obj, 1.0f, type, duration);
}

std::unique_ptr<CTweenFade> Tweener::FadeOut(Engine::SceneObject* obj, TargetType type, float duration) {
  return Fade(obj, 0.0f, type, duration);
}

std::unique_ptr<CTweenFade> Tweener::FadeInOut(Engine::SceneObject* obj, float duration, TargetType type) {
  return std::make_unique<CTweenFade>(NameOf(obj), type, obj,
                                      std::vector<FadeData>{FadeData(1.0f, duration, Easing::OutQuad, 0.0f)},
                                      LoopData(1, Loop::Yoyo), true);
}

// The shift happens in this call, not when the tween is played. With home (5, 20) and from (0, 10)
// the element jumps to (5, 10) and the move brings it back to (5, 20). Call it while the element
// is at rest, because the position it has now becomes the destination. A null rect still returns a
// move, built over a null object.
std::unique_ptr<CTweenMove> Tweener::Slide(Engine::RectTransform* rect, Engine::Vec2 from, float duration) {
  Engine::SceneObject* obj = rect ? rect->GetSceneObject() : nullptr;
  Engine::Vec2 home;
  if (rect) {
    // Read before the shift; read after it, the move would end where it starts.
    home = rect->GetAnchoredPosition();
    rect->SetAnchoredPosition(home - from);
  }
  return std::make_unique<CTweenMove>(obj, home, duration, Easing::OutQuad, TargetType::Rect);
}

std::unique_ptr<CTweenMove> Tweener::SlideFromBottom(Engine::RectTransform* rect, float /*duration*/) {
  return Slide(rect, {0.0f, 10.0f}, kFixedSlideDuration);
}

// Subtracting the negative offset puts the start 10 units towards larger x.
std::unique_ptr<CTweenMove> Tweener::SlideFromRight(Engine::RectTransform* rect, float /*duration*/) {
  return Slide(rect, {-10.0f, 0.0f}, kFixedSlideDuration);
}

// By makes rot an offset: 90 on an element at 30 degrees ends at 120.
std::unique_ptr<CTweenRotationV2> Tweener::RotateBy(Engine::SceneObject* obj, float rot, float duration) {
  const RotationData data(rot, TweenData(TweenType::By, Easing::OutQuad, Core::TimeData(duration)));
  return std::make_unique<CTweenRotationV2>(TargetType::Rect, obj, data);
}

void Tweener::Play() {
  ITween* tween = m_tween.Get();
  if (!tween) return;
  // Finishing the current run first puts the element at its end values. A Pulse replayed halfway
  // would otherwise take the half-grown scale as its start and return to that.
  tween->FastForward();
  tween->Play();
}

bool Tweener::Update(float dt) {
  ITween* tween = m_tween.Get();
  return tween && tween->UpdateTween(dt);
}

}  // namespace Orvane::Tween
