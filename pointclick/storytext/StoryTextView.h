// The one-line caption over the playing view: it fades in, stays a few seconds and fades out again.
// The view is the target of its own fade, which drives the caption group's opacity.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "orvane/tween/CTween.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::PointClick {

class StoryTextView : public Engine::Component, public Tween::ITweenTarget<Tween::TweenFadeData> {
 public:
  static constexpr Engine::Color DefaultColor{0.8f, 0.4f, 0.0f, 1.0f};
  static constexpr float ShowDuration = 0.5f;
  static constexpr float HideDuration = 0.5f;
  static constexpr float DelayHideDuration = 3.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &StoryTextView::m_text);
    f.Field("m_canvasGroup", &StoryTextView::m_canvasGroup);
  }

  Engine::Label* m_text = nullptr;
  Engine::CanvasGroup* m_canvasGroup = nullptr;

  // Shows `txt` in `col` (DefaultColor when none is given) with a fade in, a hold and a fade out.
  // Dropped, not queued, when `txt` is empty, when it is the caption shown, or while a caption is
  // on screen: a second remark that comes within the fade is lost, so two quick taps show one.
  void ShowText(const std::string& txt, std::optional<Engine::Color> col = std::nullopt);
  // As ShowText, but a caption on screen gives way: the new text takes the label at once and its
  // fade starts from the opacity shown, so news of what was just picked is never lost. The same
  // text as the one shown is still dropped.
  void ReplaceText(const std::string& txt, std::optional<Engine::Color> col = std::nullopt);
  // Drops the fade and forgets the caption; the caption is then fully shown or fully hidden.
  void SetVisible(bool isVisible);
  // Forgets the caption shown, so the same text may be shown again.
  void ResetView() { m_curText.clear(); }
  // Advances the fade; once it has played out the view is hidden.
  void UpdateStoryTextView(float dt);

  // The caption shown; empty when none.
  const std::string& CurText() const { return m_curText; }
  bool IsShowing() const { return m_showTween != nullptr; }
  float GetOpacity() const { return m_canvasGroup ? m_canvasGroup->m_alpha : 0.0f; }

  Tween::TweenFadeData& GetTargetData(Tween::TweenFadeData& data) override;
  void SetTargetData(const Tween::TweenFadeData& data) override;

 private:
  void SetOpacity(float alpha);
  void Start(const std::string& txt, std::optional<Engine::Color> col, float fromAlpha);

  std::string m_curText;
  std::unique_ptr<Tween::CTween<Tween::TweenFadeData>> m_showTween;
};

}  // namespace Orvane::PointClick
