// The rules of the swiping puzzle: dials that point where the finger is, gauges whose fill follows
// the drag and handles that slide along one axis, each right when it stands near its mark. Plain
// data, shared by the components and the rules core.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

struct SwipeBoard {
  enum class Kind { Circular, Fill, Linear };

  static constexpr float kCircularLeeway = 10.0f;  // degrees
  static constexpr float kFillLeeway = 0.25f;      // share of the gauge
  static constexpr float kFillPerUnit = 0.001f;    // fill taken off per canvas unit dragged right or up
  static constexpr float kLinearLeeway = 0.1f;     // share of the handle's travel

  // The angles a limited dial may point to: the arc from `m_lowest` counter-clockwise to
  // `m_highest`, so (300, 60) is the 120 degrees through 0. An arc of 360 or more is the circle.
  struct Arc {
    float m_lowest = 0.0f;
    float m_highest = 360.0f;

    // The arc's length in degrees, 0..360.
    float Span() const;
    // How far along the arc from its lowest end an angle lies (degrees, 0..360; beyond Span()
    // means outside it).
    float Along(float angle) const;
    bool Holds(float angle) const;
  };

  struct Unit {
    Kind m_kind = Kind::Circular;
    // Circular: the dial's angle (degrees, 0..360), its mark (negative: always right) and leeway,
    // and the arc it may point into.
    float m_angle = 0.0f;
    float m_correctRotation = -1.0f;
    float m_leeway = kCircularLeeway;
    std::optional<Arc> m_limits;
    // Fill: the gauge's fill (0..1) and its mark.
    float m_fill = 0.0f;
    float m_correctFill = 0.0f;
    // Linear: the handle's bounds and its coordinate, and its mark as a share of the travel
    // (negative: the handle has no mark and is always right).
    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_at = 0.0f;
    float m_correctRatio = -1.0f;

    bool IsRight() const;
    // The share of its travel a handle has made; 0 for a handle with no travel.
    float Ratio() const;
    float ClampLinear(float at) const;
    // The value the unit's move carries: its angle, fill or coordinate.
    float Value() const;
    // Whether the unit has a mark at all, and the value that stands on it.
    std::optional<float> MarkValue() const;
    // Why the unit's mark cannot be reached within its range, or "" when it can.
    std::string MarkOutOfRange() const;
  };

  std::vector<Unit> m_units;

  bool IsSolved() const;

  // A dial's angle as its right-test reads it: rounded to a whole degree (halves to the even one)
  // and brought onto the circle.
  static float ReadAngle(float degrees);
  // Whether a dial at `angle` stands on `correct` within `leeway`, compared on the circle: a mark
  // at 355 is met at 2. A negative mark is always met.
  static bool DialRight(float angle, float correct, float leeway);
  // A gauge's fill after a drag of `along` canvas units on its axis: right and up empty it.
  static float FillAfterDrag(float fill, float along);
  static bool FillRight(float fill, float correct);
};

}  // namespace Orvane::Puzzle
