// A group of tweens and its completion.
#include "orvane/tween/TweenChunk.h"

#include <algorithm>
#include <utility>

#include "orvane/core/StringExt.h"

namespace Orvane::Tween {

TweenChunk::TweenChunk(const std::vector<TweenHandle>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
  m_tweens.reserve(tweens.size());
  for (const TweenHandle& handle : tweens) {
    ITween* tween = handle.Get();
    if (!tween) continue;
    const bool known = std::any_of(m_tweens.begin(), m_tweens.end(), [tween](const TweenHandle& h) { return h.Is(tween); });
    if (!known) m_tweens.push_back(handle);
  }
}

void TweenChunk::Start() {
  for (const TweenHandle& handle : m_tweens)
    if (ITween* tween = handle.Get()) tween->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
  if (m_ended) return false;
  bool running = false;
  // By index: a tween's own completion callback may take tweens out of this chunk.
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    if (ITween* tween = m_tweens[i].Get())
      if (tween->UpdateTween(dt)) running = true;
    if (m_ended) return false;  // such a callback stopped or cleared the chainer
  }
  if (running) return true;

  m_ended = true;
  // Moved out first: the callback may destroy this chunk together with its chainer.
  OnCompleteCallback callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
  return false;
}

void TweenChunk::FastForward() {
  m_ended = true;
  for (const TweenHandle& handle : m_tweens)
    if (ITween* tween = handle.Get()) tween->FastForward();
}

void TweenChunk::Stop() {
  m_ended = true;
  for (const TweenHandle& handle : m_tweens)
    if (ITween* tween = handle.Get()) tween->Stop();
}

void TweenChunk::Stop(const std::string& tweenId) {
  std::vector<ITween*> matching;
  std::erase_if(m_tweens, [&](const TweenHandle& handle) {
    ITween* tween = handle.Get();
    if (!tween || !Core::StringExt::IsEqual(tween->TweenId(), tweenId)) return false;
    matching.push_back(tween);
    return true;
  });
  for (ITween* tween : matching) tween->Stop();
}

}  // namespace Orvane::Tween
