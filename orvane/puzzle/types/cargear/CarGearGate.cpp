// The shift gate's path and timing.
#include "orvane/puzzle/types/cargear/CarGearGate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Puzzle::CarGearGate {

// Works out the path of a knob through the gate and the time each leg takes. The tolerant Near
// decides which legs are needed, so a rounding difference does not add a tiny extra one. Its floor
// above zero matters because the comparison is strict: two zeros would otherwise not count as
// near.
bool Near(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

bool Near(Engine::Vec2 a, Engine::Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// With neutral at (0, 0), going from (0, 100) to (50, -100) gives (0, 0), (50, 0), (50, -100). A
// knob already on the neutral row skips the first of these.
std::vector<Engine::Vec2> Legs(Engine::Vec2 from, Engine::Vec2 target, Engine::Vec2 neutral) {
  if (Near(from, target)) return {};
  if (Near(from.x, target.x)) return {{from.x, target.y}};
  std::vector<Engine::Vec2> legs;
  if (!Near(from.y, neutral.y)) legs.push_back({from.x, neutral.y});
  legs.push_back({target.x, neutral.y});
  // A gear on the neutral row itself is reached by the run along it.
  if (!Near(target.y, neutral.y)) legs.push_back(target);
  return legs;
}

float LegLength(Engine::Vec2 from, Engine::Vec2 to) {
  return Near(from.x, to.x) ? std::fabs(to.y - from.y) : std::fabs(to.x - from.x);
}

float LegSeconds(float length, float speed) {
  // The conditions are negated so that NaN, for which every such comparison is false, also ends
  // here.
  if (!(speed > 0.0f) || !(length > 0.0f)) return 0.0f;
  const float seconds = length / speed;
  return std::isfinite(seconds) ? seconds : 0.0f;
}

}  // namespace Orvane::Puzzle::CarGearGate
