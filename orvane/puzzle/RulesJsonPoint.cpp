// Reading and writing the rules cores' [x, y] points.
#include "orvane/puzzle/RulesJsonPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvane::Puzzle {

std::optional<Engine::Vec2> RulesPointOf(const RulesJson& json) {
  // Each coordinate within a float's range: a larger number would become infinite, and be written
  // back as null.
  const auto fits = [](const RulesJson& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
  };
  if (!json.is_array() || json.size() != 2 || !fits(json[0]) || !fits(json[1])) return std::nullopt;
  return Engine::Vec2{json[0].get<float>(), json[1].get<float>()};
}

RulesJson RulesPointJson(Engine::Vec2 p) {
  const auto number = [](float v) -> RulesJson {
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return static_cast<int64_t>(v);
    return v;
  };
  return RulesJson::array({number(p.x), number(p.y)});
}

}  // namespace Orvane::Puzzle
