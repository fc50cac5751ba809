// The one-line text log above the bar: the selected item's name, or the new-diary notice, faded in
// and (when asked) faded out again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Orvane::PointClick {

class InventoryLog : public Engine::Component {
 public:
  static constexpr float FadeDuration = 0.2f;
  static constexpr float FadeOutDuration = 0.8f;
  static constexpr float FadeOutDelay = 1.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &InventoryLog::m_text);
    f.Field("m_canvasGroup", &InventoryLog::m_canvasGroup);
    f.Field("m_inventoryLogBG", &InventoryLog::m_inventoryLogBG);
    f.Field("m_diaryLogBG", &InventoryLog::m_diaryLogBG);
  }

  Engine::Label* m_text = nullptr;
  Engine::CanvasGroup* m_canvasGroup = nullptr;
  Engine::SceneObject* m_inventoryLogBG = nullptr;
  Engine::SceneObject* m_diaryLogBG = nullptr;

  // Picks the background, sets the text and fades in over FadeDuration; when auto-hiding, fades out
  // over FadeOutDuration after FadeOutDelay.
  void ShowLog(const std::string& text, bool shouldAutoHide, bool isInventory);
  // Drops a running fade and sets the opacity at once; hiding also turns both backgrounds off.
  void SetVisible(bool flag);
  void UpdateInventoryLog(float dt);

  bool IsFading() const { return !m_fadingTween.empty(); }
  float GetOpacity() const { return m_canvasGroup ? m_canvasGroup->m_alpha : 0.0f; }

 private:
  struct FadeStep {
    float from, to, duration, delay;
  };
  void SetOpacity(float alpha);

  // The running fade, one step after the other; empty when none runs.
  std::vector<FadeStep> m_fadingTween;
  float m_stepTime = 0.0f;
};

}  // namespace Orvane::PointClick
