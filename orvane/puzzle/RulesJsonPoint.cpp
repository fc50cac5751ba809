// Reading and writing the rules cores' [x, y] points.
#include "orvane/puzzle/RulesJsonPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvane::Puzzle {

// Points pass between JSON and floats here: a number is compared as a double with the float limit
// before it is narrowed, and whole values are written back as integers.
bool RulesFloatFits(const RulesJson& value) {
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

std::optional<Engine::Vec2> RulesPointOf(const RulesJson& json) {
  if (!json.is_array() || json.size() != 2 || !RulesFloatFits(json[0]) || !RulesFloatFits(json[1])) return std::nullopt;
  return Engine::Vec2{json[0].get<float>(), json[1].get<float>()};
}

RulesJson RulesPointJson(Engine::Vec2 p) {
  const auto number = [](float v) -> RulesJson {
    // 2.0f is written as 2 and -0.0f as 0, while 2.5f stays a float; the 1e9 limit keeps the cast
    // in range.
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return static_cast<int64_t>(v);
    return v;
  };
  return RulesJson::array({number(p.x), number(p.y)});
}

}  // namespace Orvane::Puzzle
