// A finger circling a centre, read as a turn: each move reports the signed degrees turned since the
// last one, so a knob, dial or wheel that adds them up follows the finger without a jump where its
// angle crosses 0/360, and keeps counting when the finger goes round more than once.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class FingerTurn {
 public:
  // Near the centre the finger's angle swings wildly with every pixel (and is undefined on it), so
  // moves within this distance turn nothing, and the turn takes up again from where the finger
  // leaves it.
  static constexpr float kDefaultDeadRadius = 12.0f;

  explicit FingerTurn(float deadRadius = kDefaultDeadRadius) : m_deadRadius(deadRadius) {}

  // Starts following a finger at `finger` round `centre` (both in one space, e.g. the turning
  // element's parent's). Angles are measured as atan2 in that space: counter-clockwise positive
  // when its y axis points up.
  void Begin(Engine::Vec2 centre, Engine::Vec2 finger);
  // The signed degrees turned since the last report (the shorter way round between two reports, so
  // reports must come often enough that the finger moves less than half a circle between them).
  // 0 while not following or within the dead radius.
  float Move(Engine::Vec2 finger);
  void End();

  bool IsFollowing() const { return m_following; }
  // Everything turned since Begin.
  float Total() const { return m_total; }
  Engine::Vec2 Centre() const { return m_centre; }

  // The finger's angle round the centre in [0, 360), or nothing within the dead radius.
  std::optional<float> AngleOf(Engine::Vec2 finger) const;

 private:
  float m_deadRadius;
  Engine::Vec2 m_centre{};
  std::optional<float> m_last;
  float m_total = 0.0f;
  bool m_following = false;
};

}  // namespace Orvane::Puzzle
