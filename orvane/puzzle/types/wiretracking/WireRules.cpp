// The steady-hand wire's rules core: reading and writing wires and drag reports.
#include "orvane/puzzle/types/wiretracking/WireRules.h"

#include <algorithm>
#include <cmath>

#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// A wire's points are finite too: a number beyond a float's range is no point on the board.
std::optional<Engine::Vec2> PointOf(const RulesJson& json) {
  const std::optional<Engine::Vec2> p = RulesPointOf(json);
  if (p && (!std::isfinite(p->x) || !std::isfinite(p->y))) return std::nullopt;
  return p;
}

RulesJson PointJson(Engine::Vec2 p) { return RulesJson::array({p.x, p.y}); }

}  // namespace

RulesRead<WireTrack> WireRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a wire must be a JSON object"};
  // A missing key reads as null, which is no array, so it is refused along with an empty list.
  const RulesJson points = json.value("points", RulesJson());
  if (!points.is_array() || points.empty()) return {std::nullopt, "\"points\" must list the wire's points, one or more"};
  std::vector<Engine::Vec2> wire;
  for (const RulesJson& point : points) {
    const std::optional<Engine::Vec2> p = PointOf(point);
    if (!p) return {std::nullopt, "a point must be [x, y], found " + point.dump()};
    wire.push_back(*p);
  }
  const RulesJson tolerance = json.value("tolerance", RulesJson(WireTrack::kDefaultTolerance));
  // The type is tested first because get would throw on a string. The comparison is made as a
  // float, so 1e-60 rounds to 0 and is refused.
  if (!tolerance.is_number() || !(tolerance.get<float>() > 0.0f))
    return {std::nullopt, "\"tolerance\" must be a distance above 0, found " + tolerance.dump()};
  WireTrack track(std::move(wire), tolerance.get<float>());
  const RulesJson at = json.value("at", RulesJson(0));
  const std::optional<Engine::Vec2> ring = json.contains("ring") ? PointOf(json["ring"]) : track.Ring();
  // SetProgress runs last, once both values are known to be usable, and checks the range itself:
  // three points allow 0 to 2, where 2 is a wire already travelled.
  if (!at.is_number_integer() || !ring || !track.SetProgress(at.get<int32_t>(), *ring))
    return {std::nullopt, "\"at\" must be one of the points 0 to " + std::to_string(points.size() - 1) +
                              " and \"ring\" an [x, y] position"};
  return {std::move(track), {}};
}

RulesJson WireRules::StateToJson(const WireTrack& wire) const {
  RulesJson points = RulesJson::array();
  for (Engine::Vec2 p : wire.Points()) points.push_back(PointJson(p));
  return {{"points", std::move(points)},
          {"tolerance", wire.Tolerance()},
          {"at", wire.CurrentPoint()},
          {"ring", PointJson(wire.Ring())}};
}

RulesRead<WireMove> WireRules::MoveFromJson(const RulesJson& json) const {
  // The size test refuses mixed moves, such as one with both "to" and "letgo".
  if (json.is_object() && json.value("letgo", false) == true && json.size() == 1) return {WireMove{true, {}}, {}};
  if (json.is_object() && json.size() == 1 && json.contains("to"))
    if (const std::optional<Engine::Vec2> to = PointOf(json["to"])) return {WireMove{false, *to}, {}};
  return {std::nullopt, "a wire move must be {\"to\": [x, y]} or {\"letgo\": true}, found " + json.dump()};
}

RulesJson WireRules::MoveToJson(const WireMove& move) const {
  if (move.m_letGo) return {{"letgo", true}};
  return {{"to", PointJson(move.m_to)}};
}

std::vector<WireMove> WireRules::LegalMovesOf(const WireTrack& wire) const {
  if (wire.IsSolved()) return {};
  // An unsolved wire has a point after the current one, so the index stays in range.
  const Engine::Vec2 next = wire.Points()[static_cast<size_t>(wire.CurrentPoint()) + 1];
  const Engine::Vec2 toward = next - wire.Ring();
  const float length = toward.Length();
  const float step = wire.Tolerance() * 0.5f;
  // With a tolerance of 50 the step is 25: from [0, 0] toward [300, 0] the move goes to [25, 0],
  // and from [275, 0] it names the point itself, which Track then counts as passed. The first case
  // also covers a ring already on the next point, where dividing by a length of 0 would give no
  // usable position.
  return {WireMove{false, length <= step ? next : wire.Ring() + toward * (step / length)}};
}

RulesOutcome<WireTrack> WireRules::ApplyTo(const WireTrack& wire, const WireMove& move) const {
  if (wire.IsSolved()) return RulesOutcome<WireTrack>::Refuse("the wire is already travelled");
  // Works on a copy, so the caller's state stays as it was and can be tried with other moves.
  WireTrack next = wire;
  // Track's result is not needed: a stray has already reset the copy, and a pass has already
  // advanced it.
  if (move.m_letGo) next.Reset();
  else next.Track(move.m_to);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
