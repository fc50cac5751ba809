// The back-and-forth frame loop.
#include "orvane/ui/ClipLooper.h"

#include <algorithm>

#include "engine/ui/Picture.h"

namespace Orvane::UI {

void ClipLooper::OnUpdate(float dt) {
  // With no frames there is nothing to show.
  if (!m_enabled || m_clips.empty()) return;
  m_timer += dt;
  if (m_timer < m_clipSpeed) return;
  m_timer = 0.0f;
  Step();
  if (m_image) m_image->SetSprite(m_clips[static_cast<size_t>(m_currentIndex)]);
}

void ClipLooper::Step() {
  const auto last = static_cast<int32_t>(m_clips.size()) - 1;
  // The frame list may have shrunk since the last step.
  m_currentIndex = std::clamp(m_currentIndex, 0, last);
  // A single frame has nowhere to turn to.
  if (last == 0) return;
  if (!m_reverse) {
    if (m_currentIndex == last) {
      m_reverse = true;
      --m_currentIndex;
    } else {
      ++m_currentIndex;
    }
  } else {
    if (m_currentIndex == 0) {
      m_reverse = false;
      ++m_currentIndex;
    } else {
      --m_currentIndex;
    }
  }
}

}  // namespace Orvane::UI
