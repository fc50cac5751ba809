// Helpers on picture elements: placing one from an ImageData record and reading one back, its
// picture's name, its colour and opacity.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "orvane/core/ImageData.h"

namespace Engine {
class Picture;
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Orvane::Core::ImageExtensions {

// Sets the picture, then the rotation (world), size and anchored position from the record.
void SetImageData(Engine::Picture& img, std::shared_ptr<Engine::Sprite> sprite, const Core::ImageData& imgData);
// The picture's name, anchored position, size rounded by MathExtensions::Round, and world rotation
// rounded to whole degrees (halves to even).
Core::ImageData ImageData(const Engine::Picture& img);
// The picture's name, or "" when there is none.
std::string SpriteName(const Engine::Picture& img);
// The picture's natural size, then ElementRectExt::SetMaxSize.
void SetMaxSize(Engine::Picture& img, float maxSize);
// Sets as many components as the array holds, in the order red, green, blue, alpha.
void SetColor(Engine::Picture& img, std::span<const float> rgba);
void SetColor(Engine::Picture& img, Engine::Color color);
void SetAlpha(Engine::Picture& img, float alpha);
float Alpha(const Engine::Picture& img);
void SetPos(Engine::Picture& img, Engine::Vec2 pos);
// Moves the element under `parent`, keeping its local values.
void SetParent(Engine::Picture& img, Engine::SceneObject* parent);

}  // namespace Orvane::Core::ImageExtensions
