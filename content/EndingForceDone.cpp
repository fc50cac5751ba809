/*
 * Steps through solved, prompt seen at full opacity, prompt seen at zero, then a timer whose end
 * force-stops the tweens.
 */
#include "content/EndingForceDone.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenby::Brackmere {

namespace {

// The tolerance is relative: 0.9999999 passes for 1, but against 0 even 0.001 fails, so a fade
// must really reach 0.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::min());
}

}  // namespace

void EndingForceDone::UpdatePuzzleableStateObserver(float dt) {
  if (m_isDone && m_continueText) {
    const float alpha = m_continueText->m_alpha;
    if (Approximately(alpha, 1.0f)) {
      m_check = true;
    } else if (!m_check) {
      AdvanceTimer(dt);
      return;
    } else if (Approximately(alpha, 0.0f)) {
      // Clears both flags, so the watch rests until the next solve; the new timer already loses
      // this frame's dt below.
      Stop();
    }
  }
  AdvanceTimer(dt);
}

void EndingForceDone::Stop() {
  m_isDone = false;
  m_check = false;
  m_timer.emplace(StopDelay);
}

void EndingForceDone::AdvanceTimer(float dt) {
  // UpdateTimer returns true while time remains.
  if (!m_timer || m_timer->UpdateTimer(dt)) return;
  m_timer.reset();
  if (m_puzzleableTweens) m_puzzleableTweens->ForceStop();
}

}  // namespace Quenby::Brackmere
