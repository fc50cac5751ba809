// Helpers on text labels: colour and opacity.
#pragma once

#include <span>

namespace Engine {
class Label;
}

namespace Orvane::Core::TextExt {

// Sets as many components as the array holds, in the order red, green, blue, alpha.
void SetColor(Engine::Label& text, std::span<const float> rgba);
void SetAlpha(Engine::Label& text, float alpha);
float Alpha(const Engine::Label& text);

}  // namespace Orvane::Core::TextExt
