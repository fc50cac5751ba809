// The caption's fade: in over ShowDuration, held for DelayHideDuration, out over HideDuration.
#include "pointclick/storytext/StoryTextView.h"

#include <utility>
#include <vector>

#include "orvane/tween/TweenLerpData.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::PointClick {

// Runs one caption at a time through a fade of the group's opacity. A held m_showTween means a
// caption is on screen: ShowText yields to it, ReplaceText takes over. Start builds the fade,
// UpdateStoryTextView advances it, and the tween works on the opacity through GetTargetData and
// SetTargetData.
void StoryTextView::ShowText(const std::string& txt, std::optional<Engine::Color> col) {
  if (txt.empty() || txt == m_curText || m_showTween) return;
  // Transparent from the start, not from wherever the group was left.
  Start(txt, col, 0.0f);
}

void StoryTextView::ReplaceText(const std::string& txt, std::optional<Engine::Color> col) {
  if (txt.empty() || txt == m_curText) return;
  Start(txt, col, m_showTween ? GetOpacity() : 0.0f);
}

void StoryTextView::Start(const std::string& txt, std::optional<Engine::Color> col, float fromAlpha) {
  m_curText = txt;
  if (m_text) {
    m_text->SetText(txt);
    m_text->SetColor(col.value_or(DefaultColor));
  }
  std::vector<Tween::TweenLerpData> steps;
  // Shortened to keep the fade's speed: from opacity 0.4 the remaining 0.6 takes 0.5 * 0.6 = 0.3.
  steps.emplace_back(fromAlpha, 1.0f, ShowDuration * (1.0f - fromAlpha), 0.0f);
  steps.emplace_back(1.0f, 0.0f, HideDuration, DelayHideDuration);
  m_showTween = std::make_unique<Tween::CTween<Tween::TweenFadeData>>(this, "storytext");
  m_showTween->Play(std::move(steps), Core::LoopData());
  // Applied at once, so the new text does not wait for the first update to get its opacity.
  SetOpacity(fromAlpha);
}

void StoryTextView::SetVisible(bool isVisible) {
  m_showTween.reset();
  // Without this the same text would be refused next time as already shown.
  m_curText.clear();
  SetOpacity(isVisible ? 1.0f : 0.0f);
}

void StoryTextView::UpdateStoryTextView(float dt) {
  if (m_showTween && !m_showTween->UpdateTween(dt)) SetVisible(false);
}

Tween::TweenFadeData& StoryTextView::GetTargetData(Tween::TweenFadeData& data) {
  data.TargetData = Tween::TweenValues(GetOpacity());
  return data;
}

void StoryTextView::SetTargetData(const Tween::TweenFadeData& data) {
  if (!data.TargetData.empty()) SetOpacity(data.TargetData[0]);
}

void StoryTextView::SetOpacity(float alpha) {
  if (m_canvasGroup) m_canvasGroup->m_alpha = alpha;
}

}  // namespace Orvane::PointClick
