// The colour kind.
#include "orvane/tween/CTweenColor.h"

#include <utility>

#include "orvane/core/TimeData.h"

namespace Orvane::Tween {

// Runs an element's colour through its records by way of the step builder in the base. The
// constructors differ in how they fill m_data and whether they set a loop, and Play reads both.
CTweenColor::CTweenColor(Engine::SceneObject* go, const Engine::Color& color, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{ColorData(color, TweenData(ease, Core::TimeData(duration, delay)))} {}

CTweenColor::CTweenColor(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ColorData> data)
    : CTweenBase(std::move(id), type, go), m_data(std::move(data)) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Engine::SceneObject* go, std::vector<ColorData> data,
                         const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenColor::Play() {
  // The current colour is read on each Play, so a replay starts from whatever the element shows
  // then.
  PlayRecords(m_tween.GetValues(), m_data, [](const ColorData& r) { return TweenValues(r.m_color); });
}

}  // namespace Orvane::Tween
