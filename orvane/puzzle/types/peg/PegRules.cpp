// The peg solitaire rules core: reading and writing boards and moves, and its own search.
#include "orvane/puzzle/types/peg/PegRules.h"

#include <cstdint>
#include <functional>
#include <unordered_set>

namespace Orvane::Puzzle {

namespace {

// Translates peg boards and moves to and from JSON and searches for a solution. Reading checks
// shape and range and answers with a reason on failure, while the jump rule itself stays in
// PegBoard. Solve reads its state through StateFromJson, whose row limit is what lets a whole
// position fit in one 64-bit mask.
std::optional<PegHole> HoleOf(const RulesJson& json) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer())
    return std::nullopt;
  const int64_t row = json[0].get<int64_t>(), col = json[1].get<int64_t>();
  // Far outside any triangle either way; kept small so that the jump arithmetic cannot overflow.
  if (row < -1000 || row > 1000 || col < -1000 || col > 1000) return std::nullopt;
  return PegHole{static_cast<int32_t>(row), static_cast<int32_t>(col)};
}

// Hole i becomes bit i, so the flags 0, 1, 1 give 2 + 4 = 6. Ten rows make 55 holes; a board of
// more than 64 would shift past the mask's width.
uint64_t MaskOf(const std::vector<bool>& pegs) {
  uint64_t mask = 0;
  for (size_t i = 0; i < pegs.size(); ++i)
    if (pegs[i]) mask |= uint64_t{1} << i;
  return mask;
}

}  // namespace

RulesRead<PegBoard> PegRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a peg board must be a JSON object"};
  // A missing key reads as null, which the array test then refuses along with values of the wrong
  // type.
  const RulesJson holes = json.value("holes", RulesJson());
  if (!holes.is_array() || holes.empty() || holes.size() > static_cast<size_t>(kMaxRows))
    return {std::nullopt, "\"holes\" must list 1 to " + std::to_string(kMaxRows) + " rows"};
  std::vector<bool> pegs;
  for (size_t r = 0; r < holes.size(); ++r) {
    // Row r must have r + 1 characters, so the flags gathered add up to HolesOf(rows) and the
    // board built below fits.
    if (!holes[r].is_string() || holes[r].get<std::string>().size() != r + 1)
      return {std::nullopt, "row " + std::to_string(r) + " must be a text of " + std::to_string(r + 1) +
                                " holes, found " + holes[r].dump()};
    for (char c : holes[r].get<std::string>()) {
      if (c != '0' && c != '1')
        return {std::nullopt, "row " + std::to_string(r) + " holds '" + std::string(1, c) + "': a hole is 1 (a peg) or 0"};
      pegs.push_back(c == '1');
    }
  }
  const RulesJson win = json.value("unitLeftToWin", RulesJson());
  // The type is tested before the value is read. The range test also means that narrowing to 32
  // bits below loses nothing.
  if (!win.is_number_integer() || win.get<int64_t>() < 0 || win.get<int64_t>() > static_cast<int64_t>(pegs.size()))
    return {std::nullopt, "\"unitLeftToWin\" must be a whole number from 0 to the number of holes"};
  return {PegBoard(static_cast<int32_t>(holes.size()), std::move(pegs), win.get<int32_t>()), {}};
}

RulesJson PegRules::StateToJson(const PegBoard& board) const {
  RulesJson holes = RulesJson::array();
  for (int32_t r = 0; r < board.Rows(); ++r) {
    std::string row;
    for (int32_t c = 0; c <= r; ++c) row += board.HasPeg({r, c}) ? '1' : '0';
    holes.push_back(row);
  }
  return {{"holes", std::move(holes)}, {"unitLeftToWin", board.LeftToWin()}};
}

RulesRead<PegBoard::Move> PegRules::MoveFromJson(const RulesJson& json) const {
  // The object test comes first because value() throws on other kinds of JSON. Only the form is
  // checked here; whether the jump is allowed is left to ApplyTo.
  const std::optional<PegHole> from = json.is_object() ? HoleOf(json.value("from", RulesJson())) : std::nullopt;
  const std::optional<PegHole> to = json.is_object() ? HoleOf(json.value("to", RulesJson())) : std::nullopt;
  if (!from || !to) return {std::nullopt, "a peg move must be {\"from\": [row, col], \"to\": [row, col]}, found " + json.dump()};
  return {PegBoard::Move{*from, *to}, {}};
}

RulesJson PegRules::MoveToJson(const PegBoard::Move& move) const {
  return {{"from", {move.m_from.m_row, move.m_from.m_col}}, {"to", {move.m_to.m_row, move.m_to.m_col}}};
}

RulesOutcome<PegBoard> PegRules::ApplyTo(const PegBoard& board, const PegBoard::Move& move) const {
  if (std::string why = board.RefusalOf(move); !why.empty()) return RulesOutcome<PegBoard>::Refuse(why);
  // The move is played on a copy, so the caller's board stays as it was.
  PegBoard next = board;
  next.Apply(move);
  return {std::move(next), {}};
}

// `path` holds the jumps from the start to the position being searched. A failed branch pops its
// jump, and a success returns at once, leaving the complete solution in order.
RulesSolution PegRules::Solve(const RulesJson& state, size_t bound) const {
  RulesSolution solution;
  const RulesRead<PegBoard> start = StateFromJson(state);
  if (!start.value) {
    solution.why = start.error;
    return solution;
  }
  // Positions known to lead to no solution, as a peg per bit in row order.
  std::unordered_set<uint64_t> dead;
  std::vector<PegBoard::Move> path;
  bool outOfBound = false;
  // A std::function so that the lambda can call itself. Each jump removes a peg, so the recursion
  // is never deeper than the starting peg count.
  const std::function<bool(const PegBoard&)> search = [&](const PegBoard& board) {
    // Tested before counting, so a solved position does not use up the bound, and a start that is
    // already solved gives an empty list of moves.
    if (board.IsSolved()) return true;
    if (++solution.explored > bound) {
      outOfBound = true;
      return false;
    }
    for (const PegBoard::Move& move : board.LegalMoves()) {
      PegBoard next = board;
      next.Apply(move);
      // Different orders of jumps can lead to the same pegs, and such a position need not be
      // searched again once it has failed.
      if (dead.count(MaskOf(next.Pegs()))) continue;
      path.push_back(move);
      if (search(next)) return true;
      path.pop_back();
      // Leaves before the position is marked dead: its remaining jumps were not tried, so nothing
      // is proved about it.
      if (outOfBound) return false;
    }
    // Reached only when every jump from here has failed. The pegs alone identify the position,
    // since the rows and the win count stay the same throughout the search.
    dead.insert(MaskOf(board.Pegs()));
    return false;
  };
  if (search(*start.value)) {
    solution.found = true;
    for (const PegBoard::Move& move : path) solution.moves.push_back(MoveToJson(move));
  } else if (outOfBound) {
    solution.why = "no solution within " + std::to_string(bound) + " positions";
  } else {
    solution.why = "no solution: every one of the " + std::to_string(solution.explored) + " reachable positions is unsolved";
  }
  return solution;
}

}  // namespace Orvane::Puzzle
