// The clock puzzle's rules core: reading and writing the hands and holds, and playing a hold.
#include "orvane/puzzle/types/clock/RotateClockRules.h"

#include <cmath>

#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// Turns JSON into clock boards and holds and back, and plays or searches for a hold. AngleAt and
// AngleJson handle the angles in each direction, and both wrap them onto the circle. Solve reads
// its board through StateFromJson, tries holds on copies of it and writes the winner through
// MoveToJson. ApplyTo plays a hold on a copy too, so the caller's board is never changed.
std::optional<float> AngleAt(const RulesJson& json, const char* key, std::string& error, const char* owner) {
  auto it = json.find(key);
  if (it == json.end() || !RulesFloatFits(*it)) {
    error = std::string(owner) + "\"" + key + "\" must be an angle in degrees";
    return std::nullopt;
  }
  return WrapDeg(it->get<float>());
}

// An angle to a thousandth of a degree, whole degrees written as whole numbers.
RulesJson AngleJson(float degrees) {
  // Rounding can reach the full circle after wrapping: 359.9996 becomes 360.0, which the next line
  // writes as 0 to stay below 360.
  double rounded = std::round(static_cast<double>(WrapDeg(degrees)) * 1000.0) / 1000.0;
  if (rounded >= 360.0) rounded = 0.0;
  if (rounded == std::floor(rounded)) return static_cast<int32_t>(rounded);
  return rounded;
}

}  // namespace

RulesRead<ClockBoard> RotateClockRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("answer") || !json["answer"].is_object())
    return {std::nullopt, "a clock must be {\"hour\": a, \"minute\": a, \"answer\": {\"hour\": a, \"minute\": a}}"};
  ClockBoard board;
  std::string error;
  const std::optional<float> hour = AngleAt(json, "hour", error, "the clock's ");
  // Each read runs only if the one before it succeeded, so the error names the first bad angle,
  // and a minuteAnswer proves that all four values exist.
  const std::optional<float> minute = hour ? AngleAt(json, "minute", error, "the clock's ") : std::nullopt;
  const std::optional<float> hourAnswer = minute ? AngleAt(json["answer"], "hour", error, "the answer's ") : std::nullopt;
  const std::optional<float> minuteAnswer =
      hourAnswer ? AngleAt(json["answer"], "minute", error, "the answer's ") : std::nullopt;
  if (!minuteAnswer) return {std::nullopt, error};
  // A missing "solved" counts as false, but one of another type, such as 1, is refused.
  const RulesJson solved = json.value("solved", RulesJson(false));
  if (!solved.is_boolean()) return {std::nullopt, "the clock's \"solved\" must be true or false"};
  board.m_hour = *hour;
  board.m_minute = *minute;
  board.m_hourAnswer = *hourAnswer;
  board.m_minuteAnswer = *minuteAnswer;
  board.m_solved = solved.get<bool>();
  return {board, {}};
}

RulesJson RotateClockRules::StateToJson(const ClockBoard& board) const {
  return {{"hour", AngleJson(board.m_hour)},
          {"minute", AngleJson(board.m_minute)},
          {"answer", {{"hour", AngleJson(board.m_hourAnswer)}, {"minute", AngleJson(board.m_minuteAnswer)}}},
          {"solved", board.m_solved}};
}

RulesRead<ClockHold> RotateClockRules::MoveFromJson(const RulesJson& json) const {
  // Built before the checks because both refusals below share it.
  const std::string shape = "a clock move must be {\"hold\": \"up\" or \"down\", \"seconds\": 0 to " +
                            std::to_string(static_cast<int32_t>(ClockBoard::kMaxHoldSeconds)) + "}, found " +
                            json.dump();
  if (!json.is_object() || !json.contains("hold") || !json["hold"].is_string() || !json.contains("seconds") ||
      !RulesFloatFits(json["seconds"]))
    return {std::nullopt, shape};
  const std::string arrow = json["hold"].get<std::string>();
  const float seconds = json["seconds"].get<float>();
  // Written as !(seconds >= 0) because NaN fails every comparison, so this form refuses it along
  // with negatives. The longest hold itself is allowed.
  if ((arrow != "up" && arrow != "down") || !(seconds >= 0.0f) || seconds > ClockBoard::kMaxHoldSeconds)
    return {std::nullopt, shape};
  return {ClockHold{arrow == "up" ? ClockBoard::Arrow::Up : ClockBoard::Arrow::Down, seconds}, {}};
}

RulesJson RotateClockRules::MoveToJson(const ClockHold& move) const {
  // To a ten-thousandth of a second, so that the search's hold prints as 0.075.
  const double seconds = std::round(static_cast<double>(move.m_seconds) * 10000.0) / 10000.0;
  return {{"hold", move.m_arrow == ClockBoard::Arrow::Up ? "up" : "down"}, {"seconds", seconds}};
}

std::vector<ClockHold> RotateClockRules::LegalMovesOf(const ClockBoard&) const {
  return {{ClockBoard::Arrow::Up, 0.0f},
          {ClockBoard::Arrow::Up, kSearchHoldSeconds},
          {ClockBoard::Arrow::Down, kSearchHoldSeconds}};
}

RulesSolution RotateClockRules::Solve(const RulesJson& json, size_t) const {
  RulesSolution solution;
  const RulesRead<ClockBoard> read = StateFromJson(json);
  if (!read.value) {
    solution.why = read.error;
    return solution;
  }
  // A board already solved is answered with an empty move list.
  if (read.value->IsSolved()) {
    solution.found = true;
    return solution;
  }
  // Twelve turns of the minute hand bring the hands round to where they started.
  constexpr float kHalfDaySeconds = 360.0f * 12.0f / ClockBoard::kMinuteDegreesPerSecond;
  constexpr float kStep = 0.0025f;
  // Rounded up so that the last step reaches the end of the half day.
  const int32_t steps = static_cast<int32_t>(std::ceil(kHalfDaySeconds / kStep));
  std::optional<ClockHold> best;
  for (ClockBoard::Arrow arrow : {ClockBoard::Arrow::Up, ClockBoard::Arrow::Down}) {
    int32_t first = -1, last = -1;
    // Runs until the first miss after a hit, so only the first stretch of right times is measured.
    // With hits at steps 20 to 40, step 41 misses and the loop ends before 42.
    for (int32_t i = 0; i <= steps && (first < 0 || last == i - 1); ++i) {
      ++solution.explored;
      // Every try starts from the board as read, so i steps mean one hold of that length, not a
      // sum of earlier ones.
      ClockBoard board = *read.value;
      board.Hold(arrow, static_cast<float>(i) * kStep);
      if (board.HandsRight()) {
        if (first < 0) first = i;
        last = i;
      }
    }
    if (first < 0) continue;
    // The middle of the stretch: steps 20 to 40 give 60 * 0.5 * 0.0025 = 0.075 seconds.
    const float seconds = static_cast<float>(first + last) * 0.5f * kStep;
    // The strict comparison keeps Up when both arrows need the same time.
    if (!best || seconds < best->m_seconds) best = ClockHold{arrow, seconds};
  }
  if (!best) {
    solution.why = "no solution: the hands are never both at the answer in half a day of either arrow";
    return solution;
  }
  solution.found = true;
  solution.moves.push_back(MoveToJson(*best));
  return solution;
}

RulesOutcome<ClockBoard> RotateClockRules::ApplyTo(const ClockBoard& board, const ClockHold& move) const {
  ClockBoard next = board;
  next.Hold(move.m_arrow, move.m_seconds);
  // Must come after Hold, since the release judges the hands where the hold left them.
  next.Release();
  return {next, {}};
}

}  // namespace Orvane::Puzzle
