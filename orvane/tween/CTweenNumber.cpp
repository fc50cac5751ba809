// The number kind.
#include "orvane/tween/CTweenNumber.h"

#include <utility>

namespace Orvane::Tween {

// Plays one count between two stored numbers, so it hands the inner tween a single step instead of
// going through PlayRecords.
CTweenNumber::CTweenNumber(std::string id, TargetType type, Engine::SceneObject* go, const NumberData& data)
    : CTweenBase(std::move(id), type, go), m_data(data) {}

CTweenNumber::CTweenNumber(std::string id, TargetType type, Engine::SceneObject* go, const NumberData& data,
                           const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(data) {}

void CTweenNumber::Play() {
  // The type is To because m_to is the end value itself, not an offset from m_from.
  const TweenData tween(TweenType::To, m_data.m_easeType, m_data.m_timeData);
  m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to, tween, GetRandom()), m_loop);
}

}  // namespace Orvane::Tween
