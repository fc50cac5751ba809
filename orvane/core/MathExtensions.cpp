// Number helpers: rounding, angles and random draws.
#include "orvane/core/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <unordered_set>

namespace Orvane::Core::MathExtensions {

// Stateless numeric helpers: each call works from its arguments alone, and the drawing functions
// advance the Engine::Random they are handed. Round builds on RoundHalfToEven, and the unique draw
// has an array-named twin that simply forwards to it. Empty lists and counts below one get a plain
// fallback rather than an error.
int Flip(int i) {
  // Negating through unsigned arithmetic keeps the lowest integer from overflowing.
  return static_cast<int>(0u - static_cast<unsigned>(i));
}

bool Approximately(float a, float b) {
  // The relative part grows with the larger magnitude: around 1000 it is about 0.001, so 1000 and
  // 1000.0005 match. At zero it vanishes, and the tiny floor is what keeps two zeros equal under
  // the strict comparison.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

float RoundHalfToEven(float f) {
  // Infinity minus its own floor would be NaN, so non-finite input goes back untouched.
  if (!std::isfinite(f)) return f;
  const float below = std::floor(f);
  const float rest = f - below;  // exact for floats
  if (rest < 0.5f) return below;
  if (rest > 0.5f) return below + 1.0f;
  // -2.5 has the floor -3, which is odd, so the result is -2.
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

float AngleBetween(float x, float y, float angleOffset) {
  // Worked in double so that the axis directions come out as whole degrees.
  const double degrees = std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / 3.14159265358979323846;
  float angle = static_cast<float>(degrees) + angleOffset;
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  if (angle >= 360.0f) angle -= 360.0f;  // a tiny negative angle plus 360 can round up to 360
  return angle;
}

float ClampAngle(float angle, float min, float max) {
  if (angle < 0.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Clamp(angle, min, max);
}

float Round(float f) {
  // Scaling in single precision on purpose: 2.345f * 100 is exactly 234.5 there, and halves to 234.
  const float scaled = f * 100.0f;
  return RoundHalfToEven(scaled) / 100.0f;
}

std::string SecToString(int sec) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", (sec / 60) % 60, sec % 60);
  return text;
}

Engine::Random GetRandom(Engine::Random& random) { return random.GetRandom(); }

std::vector<int> GetRandomValue(int min, int max, int count, Engine::Random& random) {
  std::vector<int> values;
  if (count <= 0) return values;
  values.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(random.Range(min, max));
  return values;
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception,
                                      Engine::Random& random) {
  const std::unordered_set<int> excluded(exception.begin(), exception.end());
  // 64-bit, since max - min can exceed an int. For 0 to 5 with exceptions 1 and 7 the count goes
  // from 5 to 4, as 7 lies outside. Without the clamp to this count the drawing loop could never
  // finish.
  int64_t allowed = max > min ? static_cast<int64_t>(max) - min : 0;
  for (int v : excluded)
    if (v >= min && v < max) --allowed;
  const int64_t wanted = std::clamp<int64_t>(count, 0, allowed);

  std::vector<int> values;
  // Caps only the memory reserved up front; the vector still grows past it.
  values.reserve(static_cast<size_t>(std::min<int64_t>(wanted, 1 << 16)));
  std::unordered_set<int> taken;
  // Excluded and repeated draws are thrown away, so the generator advances a varying number of
  // times, more as wanted nears allowed.
  while (static_cast<int64_t>(values.size()) < wanted) {
    const int v = random.Range(min, max);
    if (excluded.count(v) || !taken.insert(v).second) continue;
    values.push_back(v);
  }
  return values;
}

std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception,
                                         Engine::Random& random) {
  return GetUniqueRandomValue(min, max, count, exception, random);
}

float GetNearestPointf(float candidate, std::span<const float> list) {
  if (list.empty()) return candidate;
  float best = list.front();
  for (float v : list)
    if (std::fabs(v - candidate) < std::fabs(best - candidate)) best = v;
  return best;
}

int GetNearestPointi(int candidate, std::span<const int> list) {
  if (list.empty()) return candidate;
  // Widened first, because the distance between two far-apart ints does not fit in an int.
  auto distance = [candidate](int v) { return std::llabs(static_cast<long long>(v) - candidate); };
  int best = list.front();
  for (int v : list)
    if (distance(v) < distance(best)) best = v;
  return best;
}

}  // namespace Orvane::Core::MathExtensions
