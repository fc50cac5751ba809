// The picture animation: its chain of frames and how a frame is shown.
#include "orvane/tween/TweenSpriteAnim.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/TweenLerpData.h"

namespace Orvane::Tween {

void TweenSpriteAnim::Setup() {
  Engine::SceneObject* target = m_tweenData.GetTweenObject(GetSceneObject());
  // With no target object, or one without a picture, this holds null and ShowFrame returns before
  // it changes anything.
  m_image.Reset(target ? target->GetComponent<Engine::Picture>() : nullptr);
  m_tween.reset();
  // The component hands itself over as the target, so the tween reads and writes its values
  // through GetTargetData and SetTargetData below.
  m_tween.emplace(static_cast<ITweenTarget<TweenAnimData>*>(this), m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
  if (m_clips.empty()) return;
  if (!m_tween) Setup();
  std::vector<TweenLerpData> steps;
  steps.reserve(m_clips.size());
  // The 0 to 1 values are never displayed; a step is there for its duration and its index. One
  // step per clip keeps step index and clip index equal, which SetTargetData relies on.
  for (const SpriteAnimData& clip : m_clips) steps.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
  m_tween->Play(std::move(steps), m_loopData);
}

void TweenSpriteAnim::Stop() {
  if (m_tween) m_tween->Stop();
}

void TweenSpriteAnim::FastForward() {
  if (m_tween) m_tween->FastForward();
}

bool TweenSpriteAnim::UpdateTween(float dt) { return m_tween && m_tween->UpdateTween(dt); }

void TweenSpriteAnim::Replay() {
  Stop();
  Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
  data.TargetData = TweenValues(0.0f);
  return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) { ShowFrame(data.CurIdx); }

void TweenSpriteAnim::ShowFrame(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_clips.size()) return;
  Engine::Picture* picture = m_image.Get();
  if (!picture) return;
  Engine::RectTransform* rect = picture->GetSceneObject()->GetRect();
  const SpriteAnimData& clip = m_clips[static_cast<size_t>(index)];
  picture->SetSprite(clip.m_sprite);
  // Only shrinks, keeping the proportions: a 200 x 100 sprite with m_maxSize 50 is scaled by 50 /
  // 200 to 50 x 25, while a 40 x 20 one keeps its own size. With m_maxSize at 0 the rectangle's
  // size is left alone.
  if (clip.m_maxSize > 0.0f && clip.m_sprite) {
    Engine::Vec2 size = clip.m_sprite->GetSize();
    const float larger = std::max(size.x, size.y);
    if (larger > clip.m_maxSize) size = size * (clip.m_maxSize / larger);
    rect->SetSize(size);
  }
  if (static_cast<size_t>(index) < m_clipPositions.size())
    rect->SetAnchoredPosition(m_clipPositions[static_cast<size_t>(index)]);
}

}  // namespace Orvane::Tween
