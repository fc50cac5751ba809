// The rotation kind that uses start angles as they are.
#include "orvane/tween/CTweenRotationV2.h"

#include <utility>

namespace Orvane::Tween {

// Turns an element through a list of angle steps without adjusting the start angle. The
// constructors only store the steps and hand id, target type and object to the base; no motion
// begins until Play. A single step becomes a one-element list, so Play has one path for all forms.
CTweenRotationV2::CTweenRotationV2(Engine::SceneObject* go, const RotationData& data, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{data} {}

CTweenRotationV2::CTweenRotationV2(TargetType type, Engine::SceneObject* go, const RotationData& data)
    : CTweenBase(NameOf(go), type, go), m_data{data} {}

CTweenRotationV2::CTweenRotationV2(Engine::SceneObject* go, float rotation, float duration, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{RotationData(rotation, duration, ease, 0.0f)} {}

CTweenRotationV2::CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, const RotationData& data)
    : CTweenBase(std::move(id), type, go), m_data{data} {}

CTweenRotationV2::CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data)
    : CTweenBase(std::move(id), type, go), m_data(std::move(data)) {}

CTweenRotationV2::CTweenRotationV2(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data,
       const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenRotationV2::Play() {
  // The stored angle is passed on unchanged as a single value, so from 350 a To step of 10 travels
  // back 340 degrees, not forward 20.
  PlayRecords(m_tween.GetValues(), m_data, [](const RotationData& r) { return TweenValues(r.m_rotation); });
}

}  // namespace Orvane::Tween
