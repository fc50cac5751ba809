// The clock puzzle's rules: turning the hands together and judging them on the circle.
#include "orvane/puzzle/types/clock/ClockBoard.h"

#include <cmath>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

namespace {
// Twelve turns of the minute hand bring both hands back where they were.
constexpr float kHandsPeriodDeg = 360.0f * 12.0f;
}  // namespace

float ClockBoard::HourAngleOf(int32_t hour, int32_t minute) {
  const float clockwise = static_cast<float>(WrapDeg(hour * 30)) + static_cast<float>(minute) * 0.5f;
  return WrapDeg(-clockwise);
}

float ClockBoard::MinuteAngleOf(int32_t minute) { return WrapDeg(static_cast<float>(-minute * 6)); }

void ClockBoard::Hold(Arrow arrow, float seconds) {
  if (!(seconds > 0.0f)) return;
  Turn(static_cast<float>(static_cast<int32_t>(arrow)) * kMinuteDegreesPerSecond * seconds);
}

void ClockBoard::Turn(float minuteDegrees) {
  if (!std::isfinite(minuteDegrees) || minuteDegrees == 0.0f) return;
  // Reduced first, so that a long hold keeps the hour hand's share exact rather than adding a
  // twelfth of a huge number to a small one.
  const float turn = std::fmod(minuteDegrees, kHandsPeriodDeg);
  m_minute = WrapDeg(m_minute + turn);
  m_hour = WrapDeg(m_hour + turn / 12.0f);
}

bool ClockBoard::HandsRight() const {
  return AngleDistanceDeg(m_hour, m_hourAnswer) <= kHourLeeway &&
         AngleDistanceDeg(m_minute, m_minuteAnswer) <= kMinuteLeeway;
}

}  // namespace Orvane::Puzzle
