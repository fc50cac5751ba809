// The two-ways rotation rules: turning an area's wheels, meeting targets, and the board as JSON.
#include "orvane/puzzle/types/twoways/TwoWaysRotationRules.h"

#include <algorithm>
#include <cmath>

#include "orvane/core/MathExtensions.h"
#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

namespace {

// Holds the puzzle's rules as plain data, with no scene needed. StateFromJson reads a board and
// lets Fault reject what cannot be played, so later steps can index wheels without checking again.
// ApplyTo refuses bad moves, then calls Tap on a copy; Tap turns the area's wheels and removes the
// targets they meet. A board is solved when its target list is empty, and StateToJson writes
// whatever is left. Errors come back as text beside an empty result.
bool IsIndex(int32_t i, size_t count) { return i >= 0 && static_cast<size_t>(i) < count; }

// The finite test also covers numbers too large for a float. The error text is written only on
// failure, so callers may share one string across many reads.
std::optional<float> NumberAt(const RulesJson& json, const char* key, const std::string& what, std::string& error) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_number() || !std::isfinite(it->get<float>())) {
    error = what + " needs \"" + key + "\", a number";
    return std::nullopt;
  }
  return it->get<float>();
}

std::optional<int32_t> IntAt(const RulesJson& json, const char* key, const std::string& what, std::string& error) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_number_integer()) {
    error = what + " needs \"" + key + "\", a whole number";
    return std::nullopt;
  }
  return it->get<int32_t>();
}

}  // namespace

float TwoWaysBoard::TurnEnd(float worldAngle, float step, bool clockwise) {
  // Each turn rounds afresh, so fractions of a step are not carried over: from 0 counter-clockwise
  // by 22.5, the stops are 22, 44, 66 and 88, not 90 after four turns.
  return Core::MathExtensions::RoundHalfToEven(clockwise ? worldAngle - step : worldAngle + step);
}

bool TwoWaysBoard::MeetsTarget(float targetAngle, float wheelAngle) { return SameAngleDeg(targetAngle, wheelAngle); }

int32_t TwoWaysBoard::TargetMetBy(int32_t wheel, float angle) const {
  for (size_t i = 0; i < m_targets.size(); ++i)
    if (m_targets[i].m_wheel == wheel && MeetsTarget(m_targets[i].m_angle, angle)) return static_cast<int32_t>(i);
  return -1;
}

std::vector<int32_t> TwoWaysBoard::Tap(int32_t area) {
  std::vector<int32_t> met;
  if (!IsIndex(area, m_areas.size())) return met;
  const Area& a = m_areas[static_cast<size_t>(area)];
  // The wheel indices are used unchecked, which relies on the board having passed Fault. Angles
  // are stored back on the circle: 10 clockwise by 45 ends at -35 and is kept as 325.
  for (int32_t w : a.m_wheels) {
    Wheel& wheel = m_wheels[static_cast<size_t>(w)];
    wheel.m_angle = WrapDeg(TurnEnd(wheel.m_angle, wheel.m_step, a.m_clockwise));
  }
  // The targets as numbered before the turn: the ones removed so far shift the later ones.
  std::vector<int32_t> original(m_targets.size());
  for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<int32_t>(i);
  for (int32_t w : a.m_wheels) {
    const int32_t t = TargetMetBy(w, m_wheels[static_cast<size_t>(w)].m_angle);
    if (t < 0) continue;
    // With targets 0, 1 and 2, a first wheel meeting target 0 leaves 1 and 2 at positions 0 and 1.
    // A second wheel then meeting position 0 is reported as target 1. Both lists must lose the
    // same entry to stay in step.
    met.push_back(original[static_cast<size_t>(t)]);
    m_targets.erase(m_targets.begin() + t);
    original.erase(original.begin() + t);
  }
  return met;
}

// Returns the first fault found, in the order wheels, areas, targets. Having no targets is not a
// fault: such a board already counts as solved.
std::string TwoWaysBoard::Fault() const {
  if (m_wheels.empty()) return "no wheels";
  if (m_areas.empty()) return "no tap areas";
  for (size_t w = 0; w < m_wheels.size(); ++w)
    if (!std::isfinite(m_wheels[w].m_angle) || !std::isfinite(m_wheels[w].m_step))
      return "wheel " + std::to_string(w) + "'s angle or step is not a number";
  for (size_t a = 0; a < m_areas.size(); ++a) {
    const std::vector<int32_t>& wheels = m_areas[a].m_wheels;
    // A tap on an area without wheels would wait for turns that never end.
    if (wheels.empty()) return "tap area " + std::to_string(a) + " turns no wheels";
    // Looks for each wheel only among the entries before it, so [0, 2, 0] is caught at the third
    // entry.
    for (size_t k = 0; k < wheels.size(); ++k) {
      if (!IsIndex(wheels[k], m_wheels.size()))
        return "tap area " + std::to_string(a) + " names wheel " + std::to_string(wheels[k]) + ", not one of the " +
               std::to_string(m_wheels.size());
      // A wheel turned twice by one tap would stop once and leave the area waiting.
      if (std::find(wheels.begin(), wheels.begin() + static_cast<std::ptrdiff_t>(k), wheels[k]) !=
          wheels.begin() + static_cast<std::ptrdiff_t>(k))
        return "tap area " + std::to_string(a) + " names wheel " + std::to_string(wheels[k]) + " twice";
    }
  }
  for (size_t t = 0; t < m_targets.size(); ++t) {
    if (!IsIndex(m_targets[t].m_wheel, m_wheels.size()))
      return "target " + std::to_string(t) + " names wheel " + std::to_string(m_targets[t].m_wheel) +
             ", not one of the " + std::to_string(m_wheels.size());
    if (!std::isfinite(m_targets[t].m_angle)) return "target " + std::to_string(t) + "'s angle is not a number";
  }
  return {};
}

RulesRead<TwoWaysBoard> TwoWaysRotationRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a two-ways rotation board must be a JSON object"};
  std::string error;
  TwoWaysBoard board;
  // Gives null both for a missing key and for a value that is not a list, so one test below covers
  // the two cases.
  const auto list = [&json](const char* key) -> const RulesJson* {
    auto it = json.find(key);
    return it != json.end() && it->is_array() ? &*it : nullptr;
  };
  const RulesJson* wheels = list("wheels");
  const RulesJson* areas = list("areas");
  const RulesJson* targets = list("targets");
  if (!wheels || !areas || !targets) return {std::nullopt, "\"wheels\", \"areas\" and \"targets\" must be lists"};
  for (const RulesJson& w : *wheels) {
    const std::string what = "wheel " + std::to_string(board.m_wheels.size());
    if (!w.is_object()) return {std::nullopt, what + " must be a JSON object"};
    const std::optional<float> angle = NumberAt(w, "angle", what, error);
    // Read only once the angle is good, so the error still names the first bad field.
    const std::optional<float> step = angle ? NumberAt(w, "step", what, error) : std::nullopt;
    if (!step) return {std::nullopt, error};
    // Wheel angles are brought onto the circle here, so 400 is kept as 40. Target angles are kept
    // as given, because MeetsTarget compares on the circle.
    board.m_wheels.push_back({WrapDeg(*angle), *step});
  }
  for (const RulesJson& a : *areas) {
    const std::string what = "tap area " + std::to_string(board.m_areas.size());
    auto list = a.is_object() ? a.find("wheels") : a.end();
    auto clockwise = a.is_object() ? a.find("clockwise") : a.end();
    if (!a.is_object() || list == a.end() || !list->is_array() || clockwise == a.end() || !clockwise->is_boolean())
      return {std::nullopt, what + " must be {\"wheels\": [...], \"clockwise\": true or false}"};
    TwoWaysBoard::Area area;
    area.m_clockwise = clockwise->get<bool>();
    for (const RulesJson& i : *list) {
      if (!i.is_number_integer()) return {std::nullopt, what + "'s wheels must be whole numbers"};
      area.m_wheels.push_back(i.get<int32_t>());
    }
    board.m_areas.push_back(std::move(area));
  }
  for (const RulesJson& t : *targets) {
    const std::string what = "target " + std::to_string(board.m_targets.size());
    if (!t.is_object()) return {std::nullopt, what + " must be a JSON object"};
    const std::optional<int32_t> wheel = IntAt(t, "wheel", what, error);
    const std::optional<float> angle = wheel ? NumberAt(t, "angle", what, error) : std::nullopt;
    if (!angle) return {std::nullopt, error};
    board.m_targets.push_back({*wheel, *angle});
  }
  // Runs after all three lists are read, since areas and targets can only be checked against the
  // full count of wheels.
  if (std::string fault = board.Fault(); !fault.empty()) return {std::nullopt, fault};
  return {std::move(board), {}};
}

RulesJson TwoWaysRotationRules::StateToJson(const TwoWaysBoard& board) const {
  // The lists start as empty arrays, so a solved board writes "targets" as [], which StateFromJson
  // accepts; a missing or null entry would be refused.
  RulesJson json = {{"wheels", RulesJson::array()}, {"areas", RulesJson::array()}, {"targets", RulesJson::array()}};
  for (const TwoWaysBoard::Wheel& w : board.m_wheels) json["wheels"].push_back({{"angle", w.m_angle}, {"step", w.m_step}});
  for (const TwoWaysBoard::Area& a : board.m_areas)
    json["areas"].push_back({{"wheels", a.m_wheels}, {"clockwise", a.m_clockwise}});
  for (const TwoWaysBoard::Target& t : board.m_targets)
    json["targets"].push_back({{"wheel", t.m_wheel}, {"angle", t.m_angle}});
  return json;
}

RulesRead<TwoWaysTap> TwoWaysRotationRules::MoveFromJson(const RulesJson& json) const {
  auto tap = json.is_object() ? json.find("tap") : json.end();
  // The size test refuses extra keys, so {"tap": 1, "area": 2} is not a move. Whether the area
  // exists is left to ApplyTo, which knows the board.
  if (!json.is_object() || tap == json.end() || !tap->is_number_integer() || json.size() != 1)
    return {std::nullopt, "a two-ways rotation move must be {\"tap\": area}, found " + json.dump()};
  return {TwoWaysTap{tap->get<int32_t>()}, {}};
}

std::vector<TwoWaysTap> TwoWaysRotationRules::LegalMovesOf(const TwoWaysBoard& board) const {
  std::vector<TwoWaysTap> moves;
  if (board.IsSolved()) return moves;
  // Every area qualifies, even if its turn meets no target: three areas give taps 0, 1 and 2.
  for (size_t a = 0; a < board.m_areas.size(); ++a) moves.push_back({static_cast<int32_t>(a)});
  return moves;
}

RulesOutcome<TwoWaysBoard> TwoWaysRotationRules::ApplyTo(const TwoWaysBoard& board, const TwoWaysTap& move) const {
  if (!IsIndex(move.m_area, board.m_areas.size()))
    return RulesOutcome<TwoWaysBoard>::Refuse("there is no tap area " + std::to_string(move.m_area) + " of the " +
                                              std::to_string(board.m_areas.size()));
  if (board.IsSolved()) return RulesOutcome<TwoWaysBoard>::Refuse("every target is met: the wheels take no more taps");
  // Works on a copy, so the caller's board keeps its state. The list of met targets that Tap
  // returns is not needed, as the new board's shorter target list already shows the result.
  TwoWaysBoard next = board;
  next.Tap(move.m_area);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
