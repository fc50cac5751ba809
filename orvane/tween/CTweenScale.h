// Scales an element's rectangle through a list of steps, starting from its scale when played.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/ScaleData.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Rect. Constructors without an id use the object's name.
class CTweenScale final : public CTweenBase<TweenScaleData> {
 public:
  // One To step.
  CTweenScale(std::string id, Engine::SceneObject* go, Engine::Vec2 scale, float duration, float delay, Easing ease,
              TargetType type);
  CTweenScale(Engine::SceneObject* go, Engine::Vec2 scale, float duration, float delay, Easing ease, TargetType type);
  CTweenScale(TargetType type, Engine::SceneObject* go, const ScaleData& data);
  CTweenScale(TargetType type, Engine::SceneObject* go, const ScaleData& data, const LoopData& loop);
  CTweenScale(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ScaleData> data);
  CTweenScale(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ScaleData> data,
              const LoopData& loop);

  void Play() override;

  const std::vector<ScaleData>& GetData() const { return m_data; }
  void SetData(std::vector<ScaleData> data) { m_data = std::move(data); }

 private:
  std::vector<ScaleData> m_data;
};

}  // namespace Orvane::Tween
