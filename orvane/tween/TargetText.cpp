// The label channels.
#include "orvane/tween/TargetText.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "orvane/tween/TargetGraphic.h"

namespace Orvane::Tween {

// Drives a label's number, colour and opacity. Numbers are formatted as whole-number text and only
// written, never read back, while colour and fade go through the helpers shared with pictures.
TargetText::TargetText(Engine::SceneObject* go) {
  Engine::Label* label = go ? go->GetComponent<Engine::Label>() : nullptr;
  m_label.Reset(label);
  if (go && !label) Engine::Log::Error("tween target has no label: " + go->ToString());
}

std::string TargetText::FormatNumber(float value) {
  double rounded = std::round(static_cast<double>(value));
  if (rounded == 0.0) rounded = 0.0;  // -0.4 shows "0", not "-0"
  // The largest float has 39 digits before the point, so with a sign and the terminator it needs
  // 41 characters and fits.
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", rounded);
  return text;
}

// The caller's values come back untouched, so the starting number has to be set elsewhere.
TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) { return data; }

void TargetText::SetTargetData(const TweenNumberData& data) {
  Engine::Label* label = m_label.Get();
  if (!label || data.TargetData.empty()) return;
  std::string text = FormatNumber(data.TargetData[0]);
  // Text is set only when it differs: going from 7.1 to 7.4 keeps "7" and skips the write.
  if (text != label->GetText()) label->SetText(std::move(text));
}

TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
  TargetGraphic::ReadColor(m_label.Get(), data);
  return data;
}
void TargetText::SetTargetData(const TweenColorData& data) { TargetGraphic::WriteColor(m_label.Get(), data); }

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
  TargetGraphic::ReadFade(m_label.Get(), data);
  return data;
}
void TargetText::SetTargetData(const TweenFadeData& data) { TargetGraphic::WriteFade(m_label.Get(), data); }

}  // namespace Orvane::Tween
