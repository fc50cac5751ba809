// The rotation kind that takes the short way round from angles above 180.
#include "orvane/tween/CTweenRotation.h"

#include <utility>

namespace Orvane::Tween {

// Turns an element through its records, lowering large start angles before each step is built. The
// constructors store one record or a list, and Play passes the base's step builder a second
// function that adjusts the starts.
CTweenRotation::CTweenRotation(Engine::SceneObject* go, const RotationData& data, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{data} {}

CTweenRotation::CTweenRotation(TargetType type, Engine::SceneObject* go, const RotationData& data)
    : CTweenBase(NameOf(go), type, go), m_data{data} {}

CTweenRotation::CTweenRotation(Engine::SceneObject* go, float rotation, float duration, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{RotationData(rotation, duration, ease, 0.0f)} {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, const RotationData& data)
    : CTweenBase(std::move(id), type, go), m_data{data} {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data)
    : CTweenBase(std::move(id), type, go), m_data(std::move(data)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject* go, std::vector<RotationData> data,
       const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenRotation::Play() {
  PlayRecords(
      m_tween.GetValues(), m_data, [](const RotationData& r) { return TweenValues(r.m_rotation); },
      [](TweenValues start) {
        // Only the step's start changes, since this works on a copy and the previous end is kept
        // as it was. After a To of 350, a To of 0 starts at -10 and turns 10 degrees instead of
        // 350. Exactly 180 stays as it is.
        if (!start.empty() && start[0] > 180.0f) start[0] -= 360.0f;
        return start;
      });
}

}  // namespace Orvane::Tween
