// One ring of the rotating circles puzzle: its slots (the RotatingCircleUnits below it at the
// start; slots then join and leave as tokens move between rings), whether it is fixed, and its
// turn by one slot, which turns its rectangle about its centre.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class RotatingCircleUnit;

class RotatingCircleContainer : public Engine::Component {
 public:
  static constexpr float kTurnDuration = 0.5f;

  // Authored: the ring never turns.
  bool m_isStatic = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isStatic", &RotatingCircleContainer::m_isStatic);
  }

  // Takes the rectangle and collects every slot below it (inactive ones included), in order.
  void SetupContainer();
  // The slots now in the ring, in the order they joined it.
  const std::vector<Engine::Ref<RotatingCircleUnit>>& Units() const { return m_units; }
  void AddUnit(RotatingCircleUnit& unit);
  void RemoveUnit(RotatingCircleUnit& unit);
  // The slot at that slot position now, or null.
  RotatingCircleUnit* UnitAt(int32_t unitIdx) const;
  int32_t SlotCount() const { return static_cast<int32_t>(m_units.size()); }

  // Unless fixed: every slot's position advances by one and the rectangle turns by one slot,
  // -360 / count degrees from its angle on the circle, over kTurnDuration, linearly.
  void Turn();
  // Advances the slots' moves and the turn, forgetting each when it is done.
  void UpdateContainer(float dt);
  bool IsTurning() const { return m_tweenRotation.has_value(); }
  // How many slots the ring has turned by since the start, 0 to count - 1.
  int32_t Turns() const { return m_turns; }
  // Stands the ring at once as turned by `turns` slots from its start (a saved layout).
  void SetTurns(int32_t turns);
  // Some slot of the ring is moving between rings.
  bool HasMovingUnit() const;
  Engine::RectTransform* Rect() const { return m_rect; }

 private:
  struct TurnInProgress {
    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_elapsed = 0.0f;
  };

  std::vector<Engine::Ref<RotatingCircleUnit>> m_units;
  std::optional<TurnInProgress> m_tweenRotation;
  Engine::RectTransform* m_rect = nullptr;
  int32_t m_turns = 0;
};

}  // namespace Orvane::Puzzle
