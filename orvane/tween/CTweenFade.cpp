// The fade kind.
#include "orvane/tween/CTweenFade.h"

#include <utility>

namespace Orvane::Tween {

// Runs an element's opacity through its records, using the base's step builder. The constructors
// fill m_data from one record or a list; those without a flip argument leave m_shouldFlipOnStart
// at its default of false. Play may overwrite the opacity first and then builds the steps from it.
CTweenFade::CTweenFade(Engine::SceneObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart)
    : CTweenBase(NameOf(go), type, go),
      m_data{FadeData(alpha, duration, Easing::Linear, 0.0f)},
      m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(Engine::SceneObject* go, float alpha, float duration, float delay, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{FadeData(alpha, duration, ease, delay)} {}

CTweenFade::CTweenFade(TargetType type, Engine::SceneObject* go, const FadeData& fadeData)
    : CTweenBase(NameOf(go), type, go), m_data{fadeData} {}

CTweenFade::CTweenFade(TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenBase(NameOf(go), type, go), m_data(std::move(fadeData)), m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go), m_data(std::move(fadeData)), m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData,
                       const LoopData& loopData, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loopData),
      m_data(std::move(fadeData)),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

void CTweenFade::Play() {
  // This must come before GetValues below, which supplies the first step's start. A last alpha of
  // 1 sets the opacity to 0, while a last alpha of 0.5 sets it to 1. The empty check guards
  // back().
  if (m_shouldFlipOnStart && !m_data.empty())
    m_tween.SetValues(TweenValues(m_data.back().m_alpha >= 1.0f ? 0.0f : 1.0f));
  PlayRecords(m_tween.GetValues(), m_data, [](const FadeData& r) { return TweenValues(r.m_alpha); });
}

}  // namespace Orvane::Tween
