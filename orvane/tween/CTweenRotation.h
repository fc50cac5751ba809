// Turns an element (world rotation, degrees) through a list of steps. Every step's start angle above
// 180 is taken 360 lower, so that a To turn from 270 to 0 goes the short way, from -90.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/RotationData.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Rect. Constructors without an id use the object's name.
class CTweenRotation final : public CTweenBase<TweenRotationData> {
 public:
  CTweenRotation(Engine::SceneObject* go, const RotationData& data, TargetType type);
  CTweenRotation(TargetType type, Engine::SceneObject* go, const RotationData& data);
  // One To step, no delay.
  CTweenRotation(Engine::SceneObject* go, float rotation, float duration, Easing ease, TargetType type);
  CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, const RotationData& data);
  CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data);
  CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data,
     const LoopData& loop);

  // One step per record from the angle the element has now; starts above 180 are reduced by 360
  // (the end of a By step is reckoned from the previous end before that reduction).
  void Play() override;

  const std::vector<RotationData>& GetData() const { return m_data; }
  void SetData(std::vector<RotationData> data) { m_data = std::move(data); }

 private:
  std::vector<RotationData> m_data;
};

}  // namespace Orvane::Tween
