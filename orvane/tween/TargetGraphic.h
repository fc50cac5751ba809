// The opacity and colour channels shared by the picture and label targets.
#pragma once

#include "engine/ui/Graphic.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::Tween::TargetGraphic {

// Reads the colour's alpha.
inline void ReadFade(const Engine::Graphic* g, ITweenTargetData& data) {
  if (g) data.TargetData = TweenValues(g->GetAlpha());
}
// Writes alpha only, keeping red, green and blue.
inline void WriteFade(Engine::Graphic* g, const ITweenTargetData& data) {
  if (g && !data.TargetData.empty()) g->SetAlpha(data.TargetData[0]);
}
// Reads red, green, blue, alpha.
inline void ReadColor(const Engine::Graphic* g, ITweenTargetData& data) {
  if (g) data.TargetData = TweenValues(g->GetColor());
}
// Writes as many components as the values hold, in the order red, green, blue, alpha.
inline void WriteColor(Engine::Graphic* g, const ITweenTargetData& data) {
  if (!g) return;
  Engine::Color c = g->GetColor();
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  for (size_t i = 0; i < data.TargetData.size() && i < 4; ++i) *channels[i] = data.TargetData[i];
  g->SetColor(c);
}

}  // namespace Orvane::Tween::TargetGraphic
