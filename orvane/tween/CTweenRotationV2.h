// Turns an element (world rotation, degrees) through a list of steps, using every start angle as it
// is: a To turn from 270 to 0 runs back through 270 degrees.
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
class CTweenRotationV2 final : public CTweenBase<TweenRotationData> {
 public:
  CTweenRotationV2(Engine::SceneObject* go, const RotationData& data, TargetType type);
  CTweenRotationV2(TargetType type, Engine::SceneObject* go, const RotationData& data);
  // One To step, no delay.
  CTweenRotationV2(Engine::SceneObject* go, float rotation, float duration, Easing ease, TargetType type);
  CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, const RotationData& data);
  CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data);
  CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data,
     const LoopData& loop);

  // One step per record from the angle the element has now.
  void Play() override;

  const std::vector<RotationData>& GetData() const { return m_data; }
  void SetData(std::vector<RotationData> data) { m_data = std::move(data); }

 private:
  std::vector<RotationData> m_data;
};

}  // namespace Orvane::Tween
