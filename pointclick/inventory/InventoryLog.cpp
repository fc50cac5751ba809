// The log's fades are advanced by hand each frame and dropped when done.
#include "pointclick/inventory/InventoryLog.h"

#include <algorithm>

namespace Orvane::PointClick {

void InventoryLog::SetOpacity(float alpha) {
  if (m_canvasGroup) m_canvasGroup->m_alpha = alpha;
}

void InventoryLog::ShowLog(const std::string& text, bool shouldAutoHide, bool isInventory) {
  if (m_inventoryLogBG) m_inventoryLogBG->SetActive(isInventory);
  if (m_diaryLogBG) m_diaryLogBG->SetActive(!isInventory);
  if (m_text) m_text->SetText(text);
  m_fadingTween = {{0.0f, 1.0f, FadeDuration, 0.0f}};
  if (shouldAutoHide) m_fadingTween.push_back({1.0f, 0.0f, FadeOutDuration, FadeOutDelay});
  m_stepTime = 0.0f;
  SetOpacity(0.0f);
}

void InventoryLog::SetVisible(bool flag) {
  m_fadingTween.clear();
  SetOpacity(flag ? 1.0f : 0.0f);
  if (flag) return;
  if (m_inventoryLogBG) m_inventoryLogBG->SetActive(false);
  if (m_diaryLogBG) m_diaryLogBG->SetActive(false);
}

void InventoryLog::UpdateInventoryLog(float dt) {
  m_stepTime += dt;
  while (!m_fadingTween.empty()) {
    const FadeStep step = m_fadingTween.front();
    const float local = m_stepTime - step.delay;
    if (local < step.duration) {
      if (local >= 0.0f) SetOpacity(step.from + (step.to - step.from) * (local / step.duration));
      return;
    }
    // The step is over: it ends exactly on its target, and the time left goes to the next one.
    SetOpacity(step.to);
    m_stepTime -= step.delay + step.duration;
    m_fadingTween.erase(m_fadingTween.begin());
  }
  m_stepTime = 0.0f;
}

}  // namespace Orvane::PointClick
