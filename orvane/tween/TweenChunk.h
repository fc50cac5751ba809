// One group of tweens played together, with the callback called once when the last of them ends.
#pragma once

#include <string>
#include <vector>

#include "orvane/tween/OnCompleteCallback.h"
#include "orvane/tween/TweenHandle.h"

namespace Orvane::Tween {

class TweenChunk {
 public:
  // The tweens given, each once, in their order; tweens that are already gone are left out.
  explicit TweenChunk(const std::vector<TweenHandle>& tweens, OnCompleteCallback callback = {});

  // Plays every tween from its element's current values.
  void Start();
  // Advances every tween (also those that have finished). Once none is running, calls the callback
  // and returns false; the callback runs at most once, and nothing of the chunk is touched after it,
  // so it may drop the chainer that holds this chunk. A chunk that was stopped, fast-forwarded or
  // cancelled returns false without calling back.
  bool UpdateChunk(float dt);
  // Every tween jumps to its end; the chunk ends without its callback.
  void FastForward();
  // Every tween stops where it is; the chunk ends without its callback.
  void Stop();
  // The tweens whose id matches are stopped and leave the chunk; the chunk goes on with the rest (and
  // completes, with its callback, on its next update when none is left running).
  void Stop(const std::string& tweenId);
  // Ends the chunk without its callback and without touching its tweens.
  void Cancel() { m_ended = true; }

  bool HasEnded() const { return m_ended; }
  const std::vector<TweenHandle>& Tweens() const { return m_tweens; }

 private:
  std::vector<TweenHandle> m_tweens;
  OnCompleteCallback m_callback;
  bool m_ended = false;
};

}  // namespace Orvane::Tween
