// The groups (chunks) a chainer plays, in the order they were added, advanced side by side or one
// after another.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "orvane/tween/TweenChunk.h"
#include "orvane/tween/TweenerType.h"

namespace Orvane::Tween {

class TweenPlayer {
 public:
  explicit TweenPlayer(TweenerType type = TweenerType::Simultaneous);
  ~TweenPlayer();
  TweenPlayer(const TweenPlayer&) = delete;
  TweenPlayer& operator=(const TweenPlayer&) = delete;
  // A player moved from (or over) while it walks its chunks stops walking; the chunks go with it.
  TweenPlayer(TweenPlayer&& other) noexcept;
  TweenPlayer& operator=(TweenPlayer&& other) noexcept;

  // Plays every tween of the chunk at once (they take their start values now, also in StepByStep
  // mode, where they are not advanced until it is the chunk's turn), then appends it.
  void Add(TweenChunk chunk);
  // Walks the chunks from the front. A chunk that completes is removed and the one that takes its
  // place is advanced in the same update with the same dt; in StepByStep mode the walk stops at the
  // first chunk still running. A chunk added by a callback during the walk is reached in it too.
  // Returns whether any chunk remains. A callback may destroy or replace this player.
  bool UpdateContainer(float dt);
  // These remove every chunk without calling a chunk callback; FastForward first makes every tween
  // jump to its end, Stop stops them where they are, Clear leaves them as they are.
  void FastForward();
  void Stop();
  void Clear();
  // In every chunk, the tweens with a matching id are stopped and removed; the chunks stay.
  void Remove(const std::string& tweenId);

  size_t Count() const { return m_chunks.size(); }
  TweenerType Type() const { return m_type; }
  const std::vector<std::shared_ptr<TweenChunk>>& Chunks() const { return m_chunks; }

 private:
  // Ends any walk in progress on this player.
  void Invalidate();

  // Shared, so that a chunk being advanced outlives its removal by one of its callbacks.
  std::vector<std::shared_ptr<TweenChunk>> m_chunks;
  TweenerType m_type;
  // False once this player is gone or moved; a walk checks it after every chunk.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Orvane::Tween
