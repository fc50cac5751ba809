// Number helpers used across the framework: clamping, rounding, angles, the approximate float
// equality, and the random draws of integers (always from an Engine::Random the caller passes in).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace Orvane::Core::MathExtensions {

// Below `lower` gives `lower`; otherwise up to and including `upper` gives the value; above gives
// `upper`. Unlike std::clamp it is defined for lower > upper (the lower test wins).
template <class T>
constexpr T Clamp(const T& val, const T& lower, const T& upper) {
  if (val < lower) return lower;
  if (upper < val) return upper;
  return val;
}

// lower <= val <= upper.
constexpr bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }

// -i; the lowest integer, which has no positive counterpart, stays as it is.
int Flip(int i);

// |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float): the float equality used
// wherever no explicit leeway is given.
bool Approximately(float a, float b);

// To the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
float RoundHalfToEven(float f);

// The direction of (x, y) in degrees, counter-clockwise from +x, plus angleOffset, in [0, 360).
float AngleBetween(float x, float y, float angleOffset);

// 360 added if negative, 360 taken off if above 360, then clamped into [min, max].
float ClampAngle(float angle, float min, float max);

// To two decimals, halves to even, in single precision: (f * 100) rounded, then / 100.
float Round(float f);

// "m:ss" for the minutes within the hour and the seconds (75 -> "1:15", 3675 -> "1:15").
std::string SecToString(int sec);

// A generator of its own, seeded from `random`; what it draws does not disturb `random` afterwards.
Engine::Random GetRandom(Engine::Random& random);

// `count` integers from min <= v < max, repeats allowed (none for a count below 1).
std::vector<int> GetRandomValue(int min, int max, int count, Engine::Random& random);

// Distinct integers from min <= v < max, none of them in `exception`, in drawing order. The count is
// clamped to the number of values allowed, so fewer than asked come back when there are not enough.
std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception,
                                      Engine::Random& random);
// The same draw, as the array the callers index.
std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception,
                                         Engine::Random& random);

// The value of `list` closest to `candidate` (the first of equally close ones); the candidate itself
// when the list is empty.
float GetNearestPointf(float candidate, std::span<const float> list);
int GetNearestPointi(int candidate, std::span<const int> list);

}  // namespace Orvane::Core::MathExtensions
