// Text label helpers.
#include "orvane/core/TextExt.h"

#include "engine/ui/Label.h"
#include "orvane/core/ColorExt.h"

namespace Orvane::Core::TextExt {

// Thin forwards to the label; SetColor starts from the label's current colour, so a short span can
// leave the remaining components alone.
void SetColor(Engine::Label& text, std::span<const float> rgba) {
  text.SetColor(ColorExt::WithComponents(text.GetColor(), rgba));
}
void SetAlpha(Engine::Label& text, float alpha) { text.SetAlpha(alpha); }
float Alpha(const Engine::Label& text) { return text.GetAlpha(); }

}  // namespace Orvane::Core::TextExt
