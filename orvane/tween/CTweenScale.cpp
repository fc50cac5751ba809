// The scale kind.
#include "orvane/tween/CTweenScale.h"

#include <utility>

namespace Orvane::Tween {

// Scales an element on x and y through a list of steps. Each constructor reduces its arguments to
// a list of ScaleData and passes the rest to the base, and Play later turns that list into a
// chain.
CTweenScale::CTweenScale(std::string id, Engine::SceneObject* go, Engine::Vec2 scale, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenBase(std::move(id), type, go), m_data{ScaleData(scale, duration, ease, delay)} {}

// Duration and delay are neighbouring floats, so swapping them in a call still compiles. ScaleData
// takes the ease between them.
CTweenScale::CTweenScale(Engine::SceneObject* go, Engine::Vec2 scale, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenScale(NameOf(go), go, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, Engine::SceneObject* go, const ScaleData& data)
    : CTweenBase(NameOf(go), type, go), m_data{data} {}

CTweenScale::CTweenScale(TargetType type, Engine::SceneObject* go, const ScaleData& data, const LoopData& loop)
    : CTweenBase(NameOf(go), type, go, loop), m_data{data} {}

CTweenScale::CTweenScale(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ScaleData> data)
    : CTweenBase(std::move(id), type, go), m_data(std::move(data)) {}

CTweenScale::CTweenScale(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ScaleData> data,
                         const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenScale::Play() {
  // Each step yields both axes, because the rectangle's scale write ignores values with fewer than
  // two components.
  PlayRecords(m_tween.GetValues(), m_data, [](const ScaleData& r) { return TweenValues(r.m_scale); });
}

}  // namespace Orvane::Tween
