// The chunk list and its walk.
#include "orvane/tween/TweenPlayer.h"

#include <algorithm>
#include <utility>

namespace Orvane::Tween {

TweenPlayer::TweenPlayer(TweenerType type) : m_type(type) {}

TweenPlayer::~TweenPlayer() { *m_alive = false; }

TweenPlayer::TweenPlayer(TweenPlayer&& other) noexcept : m_chunks(std::move(other.m_chunks)), m_type(other.m_type) {
  other.Invalidate();
}

TweenPlayer& TweenPlayer::operator=(TweenPlayer&& other) noexcept {
  if (this == &other) return *this;
  // The old chunks die after the new ones are in place; a chunk being advanced is kept by its walk.
  std::vector<std::shared_ptr<TweenChunk>> old = std::move(m_chunks);
  Invalidate();
  m_chunks = std::move(other.m_chunks);
  m_type = other.m_type;
  other.Invalidate();
  return *this;
}

void TweenPlayer::Invalidate() {
  *m_alive = false;
  m_alive = std::make_shared<bool>(true);
  m_chunks.clear();
}

void TweenPlayer::Add(TweenChunk chunk) {
  auto added = std::make_shared<TweenChunk>(std::move(chunk));
  added->Start();
  m_chunks.push_back(std::move(added));
}

bool TweenPlayer::UpdateContainer(float dt) {
  const std::shared_ptr<bool> alive = m_alive;
  size_t i = 0;
  while (i < m_chunks.size()) {
    const std::shared_ptr<TweenChunk> chunk = m_chunks[i];
    const bool running = chunk->UpdateChunk(dt);
    if (!*alive) return false;  // a callback destroyed, moved or replaced this player
    if (running) {
      if (m_type == TweenerType::StepByStep) break;
      ++i;
      continue;
    }
    // Found again rather than taken at i: a callback may have added, removed or cleared chunks.
    const auto it = std::find(m_chunks.begin(), m_chunks.end(), chunk);
    if (it != m_chunks.end()) {
      i = static_cast<size_t>(it - m_chunks.begin());
      m_chunks.erase(it);
    }
  }
  return !m_chunks.empty();
}

void TweenPlayer::FastForward() {
  std::vector<std::shared_ptr<TweenChunk>> chunks = std::move(m_chunks);
  m_chunks.clear();
  for (const auto& chunk : chunks) chunk->FastForward();
}

void TweenPlayer::Stop() {
  std::vector<std::shared_ptr<TweenChunk>> chunks = std::move(m_chunks);
  m_chunks.clear();
  for (const auto& chunk : chunks) chunk->Stop();
}

void TweenPlayer::Clear() {
  for (const auto& chunk : m_chunks) chunk->Cancel();
  m_chunks.clear();
}

void TweenPlayer::Remove(const std::string& tweenId) {
  // A copy: stopping a tween calls nothing back, but the list must not change under the loop.
  const std::vector<std::shared_ptr<TweenChunk>> chunks = m_chunks;
  for (const auto& chunk : chunks) chunk->Stop(tweenId);
}

}  // namespace Orvane::Tween
