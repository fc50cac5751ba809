// Recolours a picture or label through a list of steps, mixing red, green, blue and alpha.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/ColorData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Text. Constructors without an id use the object's name.
class CTweenColor final : public CTweenBase<TweenColorData> {
 public:
  // One To step.
  CTweenColor(Engine::SceneObject* go, const Engine::Color& color, float duration, float delay, Easing ease,
              TargetType type);
  CTweenColor(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ColorData> data);
  CTweenColor(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ColorData> data,
              const LoopData& loop);

  void Play() override;

  const std::vector<ColorData>& GetData() const { return m_data; }
  void SetData(std::vector<ColorData> data) { m_data = std::move(data); }

 private:
  std::vector<ColorData> m_data;
};

}  // namespace Orvane::Tween
