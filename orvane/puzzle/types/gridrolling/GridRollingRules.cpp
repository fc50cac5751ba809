// The rolling puzzle's rules core: reading and writing boards and rolls.
#include "orvane/puzzle/types/gridrolling/GridRollingRules.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace Orvane::Puzzle {

using Core::GridData;
using Roll = GridRollingBoard::Roll;

namespace {

// Translates boards and rolls to and from JSON and plays moves on copies of a board. Reading is
// strict: the first fault found ends it with a message and no value. StateFromJson builds the
// stages first, checks them with PlayableStages, and only then places the stage index and ball,
// since both are judged against the finished board. The rules of rolling stay in GridRollingBoard;
// LegalMovesOf and ApplyTo ask its PathOf and Apply.
constexpr int32_t kMaxSide = 32;
// Both limits apply when a state is read from JSON; GridRollingBoard sets no upper bound of its
// own.
constexpr size_t kMaxStages = 32;

struct NamedRoll {
  const char* name;
  Roll roll;
};
// This one table serves reading, writing and listing moves, so the names accepted and the names
// written cannot drift apart. Its order is also the order of LegalMovesOf.
constexpr std::array<NamedRoll, 4> kRolls{{{"left", GridRollingBoard::kLeft},
                                           {"right", GridRollingBoard::kRight},
                                           {"up", GridRollingBoard::kUp},
                                           {"down", GridRollingBoard::kDown}}};

// [across, down] as two whole numbers.
std::optional<GridData> CellOf(const RulesJson& json) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer())
    return std::nullopt;
  // The comparison is made in 64 bits before narrowing, so 4294967296 is refused rather than
  // turning into 0.
  const auto in = [](const RulesJson& v) {
    return v.get<int64_t>() >= std::numeric_limits<int32_t>::min() && v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  };
  if (!in(json[0]) || !in(json[1])) return std::nullopt;
  return GridData(json[0].get<int32_t>(), json[1].get<int32_t>());
}

RulesJson CellJson(GridData cell) { return RulesJson::array({cell.m_row, cell.m_col}); }

}  // namespace

RulesRead<GridRollingBoard> GridRollingRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a rolling board must be a JSON object"};
  // An absent key yields a null value here, which CellOf rejects, so a missing floor and a
  // malformed one give the same message.
  const std::optional<GridData> size = CellOf(json.value("floor", RulesJson()));
  if (!size || size->m_row < 1 || size->m_col < 1 || size->m_row > kMaxSide || size->m_col > kMaxSide)
    return {std::nullopt, "\"floor\" must be [across, down], each 1 to " + std::to_string(kMaxSide) + " cells"};
  const RulesJson stages = json.value("stages", RulesJson());
  if (!stages.is_array() || stages.empty() || stages.size() > kMaxStages)
    return {std::nullopt, "\"stages\" must list 1 to " + std::to_string(kMaxStages) + " stages"};
  std::vector<GridRollingStage> read;
  for (const RulesJson& entry : stages) {
    if (!entry.is_object()) return {std::nullopt, "a stage must be a JSON object, found " + entry.dump()};
    const std::optional<GridData> start = CellOf(entry.value("start", RulesJson()));
    const std::optional<GridData> goal = CellOf(entry.value("goal", RulesJson()));
    if (!start || !goal) return {std::nullopt, "a stage's \"start\" and \"goal\" must be cells [across, down]"};
    GridRollingStage stage{*start, *goal, {}};
    const RulesJson obstacles = entry.value("obstacles", RulesJson::array());
    if (!obstacles.is_array()) return {std::nullopt, "a stage's \"obstacles\" must be a list of cells"};
    for (const RulesJson& o : obstacles) {
      const std::optional<GridData> cell = CellOf(o);
      if (!cell) return {std::nullopt, "an obstacle must be a cell [across, down], found " + o.dump()};
      stage.m_obstacles.push_back(*cell);
    }
    read.push_back(std::move(stage));
  }
  // Every cell must lie on the floor; the pictures set no limit here.
  const GridRollingBoard::StageCheck check =
      GridRollingBoard::PlayableStages(*size, read, std::numeric_limits<size_t>::max());
  // Stricter than the puzzle component: an obstacle off the floor, which PlayableStages would
  // merely leave out, makes the whole state invalid. With no errors the list in `read` equals the
  // checked one, so it can be moved into the board.
  if (!check.m_errors.empty()) return {std::nullopt, check.m_errors.front()};
  GridRollingBoard board(*size, std::move(read));

  const RulesJson stage = json.value("stage", RulesJson(0));
  if (!stage.is_number_integer()) return {std::nullopt, "\"stage\" must be a whole number"};
  const int64_t index = stage.get<int64_t>();
  // The count itself is allowed, as the solved state: with 3 stages, 0 to 3 are valid. The check
  // runs on 64 bits, before the casts below.
  if (index < 0 || index > static_cast<int64_t>(board.Stages().size()))
    return {std::nullopt, "\"stage\" must be 0 to " + std::to_string(board.Stages().size()) + " (the count: solved)"};
  board.StartStage(static_cast<int32_t>(index));
  // StartStage does not move the ball for the solved index, so board.Ball() would still be the
  // start of stage 0; the last goal is used instead. back() has an element because an empty stage
  // list was refused above.
  GridData ball = index < static_cast<int64_t>(board.Stages().size()) ? board.Ball() : board.Stages().back().m_goal;
  if (auto it = json.find("ball"); it != json.end()) {
    const std::optional<GridData> cell = CellOf(*it);
    if (!cell) return {std::nullopt, "\"ball\" must be a cell [across, down]"};
    ball = *cell;
  }
  std::string error;
  // The index has already been checked, so what can still fail here is a ball given off the floor.
  if (!board.SetPosition(static_cast<int32_t>(index), ball, error)) return {std::nullopt, error};
  return {std::move(board), {}};
}

RulesJson GridRollingRules::StateToJson(const GridRollingBoard& board) const {
  RulesJson stages = RulesJson::array();
  for (const GridRollingStage& stage : board.Stages()) {
    RulesJson obstacles = RulesJson::array();
    for (GridData cell : stage.m_obstacles) obstacles.push_back(CellJson(cell));
    stages.push_back({{"start", CellJson(stage.m_initial)}, {"goal", CellJson(stage.m_goal)}, {"obstacles", std::move(obstacles)}});
  }
  return {{"floor", CellJson(board.Size())},
          {"stages", std::move(stages)},
          {"stage", board.StageIndex()},
          {"ball", CellJson(board.Ball())}};
}

RulesRead<Roll> GridRollingRules::MoveFromJson(const RulesJson& json) const {
  const RulesJson roll = json.is_object() ? json.value("roll", RulesJson()) : RulesJson();
  if (roll.is_string())
    for (const NamedRoll& named : kRolls)
      if (roll.get<std::string>() == named.name) return {named.roll, {}};
  return {std::nullopt, "a rolling move must be {\"roll\": \"left\"} (or right, up, down), found " + json.dump()};
}

RulesJson GridRollingRules::MoveToJson(const Roll& move) const {
  for (const NamedRoll& named : kRolls)
    if (named.roll == move) return {{"roll", named.name}};
  // A step outside the four named rolls is written as its two deltas; MoveFromJson reads names
  // only.
  return {{"roll", {move.m_deltaRow, move.m_deltaCol}}};
}

// A roll that ends off the floor is legal too, as long as it passes at least one cell beyond the
// ball's own.
std::vector<Roll> GridRollingRules::LegalMovesOf(const GridRollingBoard& board) const {
  std::vector<Roll> moves;
  for (const NamedRoll& named : kRolls)
    if (board.PathOf(named.roll).Rolls()) moves.push_back(named.roll);
  return moves;
}

RulesOutcome<GridRollingBoard> GridRollingRules::ApplyTo(const GridRollingBoard& board, const Roll& move) const {
  if (board.IsSolved()) return RulesOutcome<GridRollingBoard>::Refuse("the last stage is done: the puzzle is solved");
  // The move is played on a copy, so the caller's board stays as it was. Falling off the floor is
  // not a refusal: the result is the board with the ball back on the stage's start.
  GridRollingBoard next = board;
  if (next.Apply(move) == GridRollingBoard::Outcome::Refused) {
    // Apply reports only that nothing rolled, so the path is worked out again for the reason. A
    // refused path ending OffFloor means the very first step leaves the floor.
    const GridRollingBoard::RollPath path = board.PathOf(move);
    return RulesOutcome<GridRollingBoard>::Refuse(
        std::string("the ball on ") + GridRollingBoard::CellText(board.Ball()) + " does not roll that way: " +
        (path.m_end == GridRollingBoard::RollEnd::OffFloor ? "it stands on the edge of the floor"
                                                           : "an obstacle stands beside it"));
  }
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
