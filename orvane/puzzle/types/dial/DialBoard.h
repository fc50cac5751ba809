// The rules of the mailbox's combination knob and the telephone's rotary dial, as plain data shared
// by their components and rules cores.
//   A knob counts a release near the next angle of its combination (compared on the circle, so a
//   target of 355 is met at 2) and moves on; a release elsewhere changes nothing, so a combination
//   is never lost once begun. It is solved past its last angle.
//   A dial matches each dialled digit against the number: a match moves on, a mistake starts the
//   number over (the mistaken digit does not begin the new attempt). It is solved on the last digit.
#pragma once

#include <cstdint>
#include <vector>

namespace Orvane::Puzzle {

struct ComboKnob {
  static constexpr float kDefaultLeeway = 10.0f;

  std::vector<float> m_combination;  // degrees, in order
  float m_leeway = kDefaultLeeway;   // a release counts when nearer than this to its target
  int32_t m_next = 0;                // the combination angle to hit next
  float m_angle = 0.0f;              // where the knob stands, in [0, 360)

  // The knob let go at `angle` (any number of degrees; read to the nearest whole degree on the
  // circle). True when it hit the next angle of its combination and moved on.
  bool Release(float angle);
  bool IsSolved() const { return m_next >= static_cast<int32_t>(m_combination.size()) && !m_combination.empty(); }
  // Whether a release at `angle` meets `target` within `leeway` (the bound excluded).
  static bool Hits(float target, float angle, float leeway);
};

struct DialNumber {
  std::vector<int32_t> m_number;  // the digits to dial, in order
  std::vector<int32_t> m_holes;   // the digit of each finger hole
  int32_t m_matched = 0;          // how many digits of the number stand dialled

  bool HasHole(int32_t digit) const;
  // A digit dialled (the dial came back): true when it was the next digit of the number.
  bool Dial(int32_t digit);
  bool IsSolved() const { return !m_number.empty() && m_matched >= static_cast<int32_t>(m_number.size()); }
};

}  // namespace Orvane::Puzzle
