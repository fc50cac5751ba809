// The gear rules cores: reading and writing boards and moves, and shifting.
#include "orvane/puzzle/types/cargear/CarGearRules.h"

#include <limits>

#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

using Outcome = RulesOutcome<CarGearBoard>;

// Translates gear boards and moves to and from JSON and works out the board that follows a move.
// Reading checks the shape of each field first and leaves ranges to Problem, so a state that is
// read successfully is either playable or solved. LegalMovesOf offers moves under the same
// conditions ApplyTo enforces, and ApplyTo changes a copy, never the board it is given.
// m_hasTrigger selects the rules with or without the button that shows the order.
int32_t Clamp(int64_t x) {
  // Far outside any list; the range checks name it.
  return x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ? -1
                                                                                              : static_cast<int32_t>(x);
}

// A missing key counts as success and leaves the default in `out`. A number too large for 32 bits,
// such as 5000000000, arrives as -1, which Problem then refuses as a stage or a count.
bool ReadCount(const RulesJson& json, const char* key, int32_t& out, std::string& error) {
  if (!json.contains(key)) return true;
  if (!json[key].is_number_integer()) {
    error = std::string("\"") + key + "\" must be a whole number, found " + json[key].dump();
    return false;
  }
  out = Clamp(json[key].get<int64_t>());
  return true;
}

}  // namespace

RulesRead<CarGearBoard> CarGearRules::StateFromJson(const RulesJson& json) const {
  // Only these three keys are required. Without the others the knob stands in neutral at stage 0,
  // with nothing entered and the order not shown.
  if (!json.is_object() || !json.contains("gears") || !json.contains("neutral") || !json.contains("stages"))
    return {std::nullopt, "a " + TypeName() + " state must be an object with \"gears\", \"neutral\" and \"stages\""};
  CarGearBoard board;
  board.m_hasTrigger = m_hasTrigger;
  if (!json["gears"].is_array()) return {std::nullopt, "\"gears\" must be a list of [x, y] points"};
  for (const RulesJson& gear : json["gears"]) {
    const std::optional<Engine::Vec2> at = RulesPointOf(gear);
    // Gears read so far are already in the list, so its size is the index of the one that failed.
    if (!at) return {std::nullopt, "gear " + std::to_string(board.m_gears.size()) + " must be an [x, y] point, found " +
                                       gear.dump()};
    board.m_gears.push_back(*at);
  }
  const std::optional<Engine::Vec2> neutral = RulesPointOf(json["neutral"]);
  if (!neutral) return {std::nullopt, "\"neutral\" must be an [x, y] point, found " + json["neutral"].dump()};
  board.m_neutral = board.m_knob = *neutral;
  if (json.contains("knob")) {
    const std::optional<Engine::Vec2> knob = RulesPointOf(json["knob"]);
    if (!knob) return {std::nullopt, "\"knob\" must be an [x, y] point, found " + json["knob"].dump()};
    board.m_knob = *knob;
  }
  if (!json["stages"].is_array()) return {std::nullopt, "\"stages\" must be a list of lists of gears"};
  for (const RulesJson& stage : json["stages"]) {
    if (!stage.is_array())
      return {std::nullopt, "stage " + std::to_string(board.m_stages.size()) + " must be a list of gears"};
    // Added before its gears are read, so from here the stage's own number is the size less one.
    // An empty list gets through this loop and is refused by Problem.
    board.m_stages.emplace_back();
    for (const RulesJson& gear : stage) {
      if (!gear.is_number_integer())
        return {std::nullopt, "stage " + std::to_string(board.m_stages.size() - 1) + " holds " + gear.dump() +
                                  ", not a gear number"};
      board.m_stages.back().push_back(Clamp(gear.get<int64_t>()));
    }
  }
  std::string error;
  if (!ReadCount(json, "stage", board.m_stage, error) || !ReadCount(json, "entered", board.m_entered, error))
    return {std::nullopt, error};
  if (json.contains("triggered")) {
    if (!json["triggered"].is_boolean()) return {std::nullopt, "\"triggered\" must be true or false"};
    board.m_triggered = json["triggered"].get<bool>();
    // Only true is refused here; an explicit false is accepted for a puzzle without a button.
    if (board.m_triggered && !m_hasTrigger) return {std::nullopt, "this puzzle has no button to trigger"};
  }
  // Has to come last, since it checks the stage and count against the gears and stages read above.
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  return {std::move(board), {}};
}

RulesJson CarGearRules::StateToJson(const CarGearBoard& board) const {
  RulesJson gears = RulesJson::array();
  for (Engine::Vec2 gear : board.m_gears) gears.push_back(RulesPointJson(gear));
  RulesJson stages = RulesJson::array();
  for (const std::vector<int32_t>& stage : board.m_stages) stages.push_back(stage);
  RulesJson state{{"gears", std::move(gears)},
                  {"neutral", RulesPointJson(board.m_neutral)},
                  {"stages", std::move(stages)},
                  {"knob", RulesPointJson(board.m_knob)},
                  {"stage", board.m_stage},
                  {"entered", board.m_entered}};
  // Left out for a puzzle without a button, where the flag has no meaning.
  if (m_hasTrigger) state["triggered"] = board.m_triggered;
  return state;
}

RulesRead<CarGearMove> CarGearRules::MoveFromJson(const RulesJson& json) const {
  // Requiring exactly one key refuses an object that names both a gear and the trigger. Whether
  // the number is a gear of some board cannot be known here, so ApplyTo checks it.
  if (json.is_object() && json.size() == 1 && json.contains("gear") && json["gear"].is_number_integer())
    return {CarGearMove{Clamp(json["gear"].get<int64_t>())}, {}};
  if (json.is_object() && json.size() == 1 && json.contains("trigger") && json["trigger"] == true)
    return {CarGearMove{CarGearMove::kTrigger}, {}};
  return {std::nullopt, "a gear move must be {\"gear\": n} or {\"trigger\": true}, found " + json.dump()};
}

RulesJson CarGearRules::MoveToJson(const CarGearMove& move) const {
  if (move.m_gear == CarGearMove::kTrigger) return {{"trigger", true}};
  return {{"gear", move.m_gear}};
}

std::vector<CarGearMove> CarGearRules::LegalMovesOf(const CarGearBoard& board) const {
  std::vector<CarGearMove> moves;
  if (board.IsSolved()) return moves;
  // The button stays on offer after it has been pressed, since the order may be shown again. Until
  // the first press of a stage it is the only move.
  if (m_hasTrigger) moves.push_back({CarGearMove::kTrigger});
  if (m_hasTrigger && !board.m_triggered) return moves;
  for (int32_t gear = 0; gear < board.GearCount(); ++gear)
    if (!board.KnobIn(gear)) moves.push_back({gear});
  return moves;
}

RulesOutcome<CarGearBoard> CarGearRules::ApplyTo(const CarGearBoard& board, const CarGearMove& move) const {
  if (board.IsSolved()) return Outcome::Refuse("every stage is done: the puzzle is solved");
  CarGearBoard next = board;
  // Tested before the range check, because the trigger shares the field that otherwise holds a
  // gear number. Pressing the button in the middle of a stage gives up the gears entered so far
  // and returns the knob to neutral.
  if (move.m_gear == CarGearMove::kTrigger) {
    if (!m_hasTrigger) return Outcome::Refuse("this puzzle has no button to show the order");
    next.m_triggered = true;
    next.m_entered = 0;
    next.m_knob = board.m_neutral;
    return {std::move(next), {}};
  }
  if (move.m_gear < 0 || move.m_gear >= board.GearCount())
    return Outcome::Refuse("there is no gear " + std::to_string(move.m_gear) + " among " +
                           std::to_string(board.GearCount()));
  if (m_hasTrigger && !board.m_triggered) return Outcome::Refuse("the order must be shown before the stage is played");
  if (board.KnobIn(move.m_gear)) return Outcome::Refuse("the knob is in gear " + std::to_string(move.m_gear) + " already");
  next.m_knob = board.m_gears[static_cast<size_t>(move.m_gear)];
  // A wrong gear is an accepted move, not a refusal: the count goes back to 0 while the knob stays
  // in that gear. m_triggered is kept, so the stage can be tried again without showing the order
  // first.
  if (move.m_gear != board.Expected()) {
    next.m_entered = 0;
    return {std::move(next), {}};
  }
  ++next.m_entered;
  // With the order 2, 0, 1 the first two gears bring the count to 1 and 2 and return here. The
  // third makes it 3, which is not below the length, so the stage is finished.
  if (next.m_entered < static_cast<int32_t>(board.m_stages[static_cast<size_t>(board.m_stage)].size()))
    return {std::move(next), {}};
  // After the last stage this equals the number of stages, which is what IsSolved tests. Clearing
  // m_triggered means the next stage's order has to be shown before it can be played, where there
  // is a button.
  ++next.m_stage;
  next.m_entered = 0;
  next.m_triggered = false;
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
