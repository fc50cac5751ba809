// Counts the number a text label shows from one value to another, whatever the label showed before.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/NumberData.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target type: Text.
class CTweenNumber final : public CTweenBase<TweenNumberData> {
 public:
  CTweenNumber(std::string id, TargetType type, Engine::SceneObject* go, const NumberData& data);
  CTweenNumber(std::string id, TargetType type, Engine::SceneObject* go, const NumberData& data, const LoopData& loop);

  // A single To step from m_from to m_to.
  void Play() override;

  const NumberData& GetData() const { return m_data; }
  void SetData(const NumberData& data) { m_data = data; }

 private:
  NumberData m_data;
};

}  // namespace Orvane::Tween
