// The swiping puzzle's rules core: reading and writing boards and releases, and letting a unit go.
#include "orvane/puzzle/types/swiping/SwipingRules.h"

#include <algorithm>
#include <cmath>

#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// Carries boards and releases between JSON and plain structs, lists the releases worth trying and
// applies one of them. Input is checked while it is read: a failed read returns a reason and no
// value, and the first bad unit ends the whole board. A unit's place in the board is its number in
// a release, so reading, writing and applying all keep the order. ApplyTo works on a copy, which
// lets a search go on using the board it started from.
std::optional<float> NumberAt(const RulesJson& json, const char* key, std::string& error) {
  auto it = json.find(key);
  if (it == json.end() || !RulesFloatFits(*it)) {
    error = std::string("\"") + key + "\" must be a number";
    return std::nullopt;
  }
  return it->get<float>();
}

// Only a missing key gives `absent`; a key that is there but holds no usable number is an error,
// not the default.
std::optional<float> OptionalNumberAt(const RulesJson& json, const char* key, float absent, std::string& error) {
  if (!json.contains(key)) return absent;
  return NumberAt(json, key, error);
}

// These names must stay the ones UnitFromJson accepts, or a written board can no longer be read
// back.
const char* KindName(SwipeBoard::Kind kind) {
  switch (kind) {
    case SwipeBoard::Kind::Circular:
      return "circular";
    case SwipeBoard::Kind::Fill:
      return "fill";
    case SwipeBoard::Kind::Linear:
      return "linear";
  }
  return "";
}

RulesRead<SwipeBoard::Unit> UnitFromJson(const RulesJson& entry) {
  using Unit = SwipeBoard::Unit;
  if (!entry.is_object()) return {std::nullopt, "a unit must be a JSON object"};
  const std::string kind = entry.value("kind", std::string());
  Unit u;
  std::string error;
  const auto fail = [&](const std::string& why) { return RulesRead<Unit>{std::nullopt, "a " + kind + " unit's " + why}; };
  if (kind == "circular") {
    u.m_kind = SwipeBoard::Kind::Circular;
    const std::optional<float> angle = NumberAt(entry, "angle", error);
    // Each read runs only if the one before it succeeded, so `error` holds the first failure and
    // testing the last value covers them all. The other kinds are read in the same way.
    const std::optional<float> correct = angle ? OptionalNumberAt(entry, "correct", -1.0f, error) : std::nullopt;
    const std::optional<float> leeway =
        correct ? OptionalNumberAt(entry, "leeway", SwipeBoard::kCircularLeeway, error) : std::nullopt;
    if (!leeway) return fail(error);
    u.m_angle = WrapDeg(*angle);
    // The sign is tested before wrapping, which would turn -30 into 330 and make a real mark out
    // of "always right".
    u.m_correctRotation = *correct < 0.0f ? -1.0f : WrapDeg(*correct);
    u.m_leeway = *leeway;
    if (entry.contains("limits")) {
      const RulesJson& limits = entry["limits"];
      if (!limits.is_array() || limits.size() != 2 || !RulesFloatFits(limits[0]) || !RulesFloatFits(limits[1]))
        return fail("\"limits\" must be [lowest, highest] in degrees");
      u.m_limits = SwipeBoard::Arc{limits[0].get<float>(), limits[1].get<float>()};
      // A dial that starts outside its arc is refused, whereas a gauge or handle past its end is
      // moved to the bound.
      if (!u.m_limits->Holds(u.m_angle)) return fail("\"angle\" lies outside its limits");
    }
  } else if (kind == "fill") {
    u.m_kind = SwipeBoard::Kind::Fill;
    const std::optional<float> fill = NumberAt(entry, "fill", error);
    const std::optional<float> correct = fill ? NumberAt(entry, "correct", error) : std::nullopt;
    if (!correct) return fail(error);
    u.m_fill = std::clamp(*fill, 0.0f, 1.0f);
    // Kept unclamped so that the check at the end can refuse a mark such as 1.2 instead of quietly
    // moving it to 1.
    u.m_correctFill = *correct;
  } else if (kind == "linear") {
    u.m_kind = SwipeBoard::Kind::Linear;
    const std::optional<float> min = NumberAt(entry, "min", error);
    const std::optional<float> max = min ? NumberAt(entry, "max", error) : std::nullopt;
    const std::optional<float> at = max ? NumberAt(entry, "at", error) : std::nullopt;
    const std::optional<float> correct = at ? OptionalNumberAt(entry, "correct", -1.0f, error) : std::nullopt;
    const std::optional<float> leeway =
        correct ? OptionalNumberAt(entry, "leeway", SwipeBoard::kLinearLeeway, error) : std::nullopt;
    if (!leeway) return fail(error);
    u.m_min = *min;
    u.m_max = *max;
    // ClampLinear reads m_min and m_max, so both have to be set before this.
    u.m_at = u.ClampLinear(*at);
    u.m_correctRatio = *correct < 0.0f ? -1.0f : *correct;
    u.m_leeway = *leeway;
  } else {
    return {std::nullopt, "a unit's \"kind\" must be \"circular\", \"fill\" or \"linear\", found " +
                              (entry.contains("kind") ? entry["kind"].dump() : std::string("none"))};
  }
  // Runs once the kind's fields are filled in, because the answer depends on leeway and limits: a
  // dial's mark 5 degrees past a limit passes with a leeway of 10 and fails with one of 3.
  if (const std::string why = u.MarkOutOfRange(); !why.empty()) return fail(why);
  return {u, {}};
}

}  // namespace

RulesRead<SwipeBoard> SwipingRules::StateFromJson(const RulesJson& json) const {
  auto units = json.is_object() ? json.find("units") : json.end();
  // For anything but an object `units` is only an end iterator, so the tests before the first
  // dereference must stay in front.
  if (!json.is_object() || units == json.end() || !units->is_array() || units->empty())
    return {std::nullopt, "a swiping board must be {\"units\": [one unit or more]}"};
  SwipeBoard board;
  for (const RulesJson& entry : *units) {
    RulesRead<SwipeBoard::Unit> unit = UnitFromJson(entry);
    if (!unit.value) return {std::nullopt, unit.error};
    board.m_units.push_back(*unit.value);
  }
  return {std::move(board), {}};
}

RulesJson SwipingRules::StateToJson(const SwipeBoard& board) const {
  RulesJson json = {{"units", RulesJson::array()}};
  for (const SwipeBoard::Unit& u : board.m_units) {
    RulesJson entry = {{"kind", KindName(u.m_kind)}};
    switch (u.m_kind) {
      case SwipeBoard::Kind::Circular:
        entry["angle"] = u.m_angle;
        entry["correct"] = u.m_correctRotation;
        entry["leeway"] = u.m_leeway;
        // Written only when present, so that a dial without limits is read back without them.
        if (u.m_limits) entry["limits"] = {u.m_limits->m_lowest, u.m_limits->m_highest};
        break;
      case SwipeBoard::Kind::Fill:
        entry["fill"] = u.m_fill;
        entry["correct"] = u.m_correctFill;
        break;
      case SwipeBoard::Kind::Linear:
        entry["min"] = u.m_min;
        entry["max"] = u.m_max;
        entry["at"] = u.m_at;
        // A handle without a mark loses its leeway here and gets kLinearLeeway when read again,
        // which changes nothing because it is always right.
        if (u.m_correctRatio >= 0.0f) {
          entry["correct"] = u.m_correctRatio;
          entry["leeway"] = u.m_leeway;
        }
        break;
    }
    json["units"].push_back(std::move(entry));
  }
  return json;
}

RulesRead<SwipeRelease> SwipingRules::MoveFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("unit") || !json["unit"].is_number_integer() || !json.contains("to") ||
      !RulesFloatFits(json["to"]))
    return {std::nullopt, "a swiping move must be {\"unit\": n, \"to\": a value}, found " + json.dump()};
  // The unit number is not held against a board, as none is known here; ApplyTo refuses one that
  // is out of range.
  return {SwipeRelease{json["unit"].get<int32_t>(), json["to"].get<float>()}, {}};
}

RulesJson SwipingRules::MoveToJson(const SwipeRelease& move) const { return {{"unit", move.m_unit}, {"to", move.m_to}}; }

std::vector<SwipeRelease> SwipingRules::LegalMovesOf(const SwipeBoard& board) const {
  std::vector<SwipeRelease> moves;
  for (size_t i = 0; i < board.m_units.size(); ++i) {
    const SwipeBoard::Unit& u = board.m_units[i];
    std::vector<float> stops;
    // Even steps alone can miss a mark: a full circle is tried every 36 degrees, so a mark at 18
    // with a leeway of 10 lies too far from both 0 and 36.
    if (const std::optional<float> mark = u.MarkValue()) stops.push_back(*mark);
    for (int32_t k = 0; k <= kStops; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(kStops);
      switch (u.m_kind) {
        case SwipeBoard::Kind::Circular: {
          const SwipeBoard::Arc arc = u.m_limits.value_or(SwipeBoard::Arc{});
          // On a full circle the last stop is the first one again and is skipped. On limits (300,
          // 60) the stops are 12 degrees apart and the last, 420 wrapped to 60, is the far end, so
          // it is kept.
          if (k < kStops || arc.Span() < 360.0f) stops.push_back(WrapDeg(arc.m_lowest + arc.Span() * t));
          break;
        }
        case SwipeBoard::Kind::Fill:
          stops.push_back(t);
          break;
        case SwipeBoard::Kind::Linear:
          stops.push_back(u.m_min + (u.m_max - u.m_min) * t);
          break;
      }
    }
    for (float to : stops) {
      // The mark may also be one of the even stops: a gauge marked 0.5 gets that value again at k
      // = 5. Values are compared exactly, so two stops that differ by a rounding error both stay.
      const bool listed = std::any_of(moves.begin(), moves.end(), [&](const SwipeRelease& m) {
        return m.m_unit == static_cast<int32_t>(i) && m.m_to == to;
      });
      // A stop equal to the unit's present value would leave the board unchanged, so it is no
      // move.
      if (to != u.Value() && !listed) moves.push_back({static_cast<int32_t>(i), to});
    }
  }
  return moves;
}

RulesOutcome<SwipeBoard> SwipingRules::ApplyTo(const SwipeBoard& board, const SwipeRelease& move) const {
  // The sign is tested before the cast, since a negative number turns into a huge one as size_t.
  if (move.m_unit < 0 || static_cast<size_t>(move.m_unit) >= board.m_units.size())
    return RulesOutcome<SwipeBoard>::Refuse("there is no unit " + std::to_string(move.m_unit));
  SwipeBoard next = board;
  SwipeBoard::Unit& u = next.m_units[static_cast<size_t>(move.m_unit)];
  switch (u.m_kind) {
    case SwipeBoard::Kind::Circular:
      // Holds measures round the circle from the lowest limit, so with limits (300, 60) a release
      // at 420 is accepted like one at 60, and is stored as 60.
      if (u.m_limits && !u.m_limits->Holds(move.m_to))
        return RulesOutcome<SwipeBoard>::Refuse("the dial does not turn outside its limits");
      u.m_angle = WrapDeg(move.m_to);
      break;
    case SwipeBoard::Kind::Fill:
      u.m_fill = std::clamp(move.m_to, 0.0f, 1.0f);
      break;
    case SwipeBoard::Kind::Linear:
      u.m_at = u.ClampLinear(move.m_to);
      break;
  }
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
