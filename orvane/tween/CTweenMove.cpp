// The move kind.
#include "orvane/tween/CTweenMove.h"

#include <utility>

namespace Orvane::Tween {

// Runs an element's position through its records with the base's step builder. The constructors
// only store records and, in one case, a loop; nothing moves until Play reads the current position
// and starts the inner tween.
CTweenMove::CTweenMove(std::string id, Engine::SceneObject* go, Engine::Vec2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenBase(std::move(id), type, go), m_data{MoveData(pos, duration, TweenType::To, ease, 0.0f)} {}

// The range is stored in the record as given; the step built from it in Play receives the world's
// random generator.
CTweenMove::CTweenMove(Engine::SceneObject* go, Engine::Vec2 pos, const Core::RangeData& range, Easing ease,
                       TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data{MoveData(pos, range, TweenType::To, ease)} {}

CTweenMove::CTweenMove(Engine::SceneObject* go, Engine::Vec2 pos, float duration, Easing ease, TargetType type)
    : CTweenMove(NameOf(go), go, pos, duration, ease, type) {}

CTweenMove::CTweenMove(Engine::SceneObject* go, std::vector<MoveData> moves, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_data(std::move(moves)) {}

CTweenMove::CTweenMove(TargetType type, Engine::SceneObject* go, const MoveData& moveData)
    : CTweenBase(NameOf(go), type, go), m_data{moveData} {}

CTweenMove::CTweenMove(std::string id, TargetType type, Engine::SceneObject* go, std::vector<MoveData> moveData)
    : CTweenBase(std::move(id), type, go), m_data(std::move(moveData)) {}

CTweenMove::CTweenMove(std::string id, TargetType type, Engine::SceneObject* go, std::vector<MoveData> moveData,
                       const LoopData& loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(moveData)) {}

void CTweenMove::Play() {
  // From (10, 0), a To record of (50, 0) and then a By record of (0, 20) give the steps (10, 0) to
  // (50, 0) and (50, 0) to (50, 20).
  PlayRecords(m_tween.GetValues(), m_data, [](const MoveData& r) { return TweenValues(r.m_pos); });
}

}  // namespace Orvane::Tween
