// The rules of the clock puzzle: two hands turned together while an arrow is held (the hour hand a
// twelfth as far as the minute hand), judged only when the arrow is let go. Plain data, shared by
// the component and the rules core.
//
// Angles are the hands' rotations on screen, in degrees, counter-clockwise positive: a hand at 0
// points to twelve, at 90 to nine, at 270 to three. The up arrow turns them counter-clockwise (the
// clock goes back), the down arrow clockwise (the clock goes on).
#pragma once

#include <cstdint>

namespace Orvane::Puzzle {

struct ClockBoard {
  // Degrees a second the minute hand turns while an arrow is held.
  static constexpr float kMinuteDegreesPerSecond = 400.0f;
  // How near each hand must stand to its answer, on the circle, edges included.
  static constexpr float kHourLeeway = 10.0f;
  static constexpr float kMinuteLeeway = 20.0f;
  // The longest hold one move may describe: beyond a float's reach the turn would not be finite.
  static constexpr float kMaxHoldSeconds = 3600.0f;

  // +1 for the up arrow (counter-clockwise), -1 for the down arrow.
  enum class Arrow : int32_t { Up = 1, Down = -1 };

  float m_hour = 0.0f;    // the hour hand's angle, in [0, 360)
  float m_minute = 0.0f;  // the minute hand's angle, in [0, 360)
  float m_hourAnswer = 170.0f;
  float m_minuteAnswer = 240.0f;
  // Whether the hands stood at the answer when an arrow was last let go.
  bool m_solved = false;

  // Hour and minute angles as a clock face reads them (12 o'clock up, hours 0..11, minutes 0..59):
  // the angles the hands stand at for that time.
  static float HourAngleOf(int32_t hour, int32_t minute);
  static float MinuteAngleOf(int32_t minute);

  // Turns both hands by what holding `arrow` for `seconds` does; nothing for 0 seconds. The hands
  // stay on the circle, however long the hold.
  void Hold(Arrow arrow, float seconds);
  // Turns the minute hand by `minuteDegrees` and the hour hand by a twelfth of it.
  void Turn(float minuteDegrees);
  // The judgement made when an arrow is let go: both hands within their leeway of their answers.
  void Release() { m_solved = HandsRight(); }
  bool HandsRight() const;
  bool IsSolved() const { return m_solved; }
};

}  // namespace Orvane::Puzzle
