// What the two rotation kinds share: they turn an element (world rotation, degrees) through a list
// of steps, and differ only in how a step's start angle is read (see CTweenRotation and
// CTweenRotationV2).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/RotationData.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Rect. Constructors without an id use the object's name. With kShortWay,
// every step's start angle above 180 is taken 360 lower, so that a To turn from 270 to 0 goes the
// short way, from -90 (the end of a By step is reckoned from the previous end before that
// reduction); without it, start angles are used as they are.
template <bool kShortWay>
class CTweenRotationKind : public CTweenBase<TweenRotationData> {
 public:
  CTweenRotationKind(Engine::SceneObject* go, const RotationData& data, TargetType type)
      : CTweenBase(NameOf(go), type, go), m_data{data} {}
  CTweenRotationKind(TargetType type, Engine::SceneObject* go, const RotationData& data)
      : CTweenBase(NameOf(go), type, go), m_data{data} {}
  // One To step, no delay.
  CTweenRotationKind(Engine::SceneObject* go, float rotation, float duration, Easing ease, TargetType type)
      : CTweenBase(NameOf(go), type, go), m_data{RotationData(rotation, duration, ease, 0.0f)} {}
  CTweenRotationKind(std::string id, TargetType type, Engine::SceneObject* go, const RotationData& data)
      : CTweenBase(std::move(id), type, go), m_data{data} {}
  CTweenRotationKind(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data)
      : CTweenBase(std::move(id), type, go), m_data(std::move(data)) {}
  CTweenRotationKind(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data,
                     const LoopData& loop)
      : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

  // One step per record from the angle the element has now.
  void Play() override {
    const auto value = [](const RotationData& r) { return TweenValues(r.m_rotation); };
    if constexpr (kShortWay) {
      PlayRecords(m_tween.GetValues(), m_data, value, [](TweenValues start) {
        if (!start.empty() && start[0] > 180.0f) start[0] -= 360.0f;
        return start;
      });
    } else {
      PlayRecords(m_tween.GetValues(), m_data, value);
    }
  }

  const std::vector<RotationData>& GetData() const { return m_data; }
  void SetData(std::vector<RotationData> data) { m_data = std::move(data); }

 private:
  std::vector<RotationData> m_data;
};

}  // namespace Orvane::Tween
