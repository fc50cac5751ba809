// The arrange-row rules core: reading and writing rows and moves, and moving tiles.
#include "orvane/puzzle/types/arrange/ArrangeRules.h"

#include <limits>
#include <string>

namespace Orvane::Puzzle {

namespace {

// Rows and moves are translated between JSON and plain values here, and moves are played on the
// result. Reading a state gathers its lists, falls back to the authored order when none is given,
// and leaves the permutation checks to ArrangeRow::Problem. Later steps index one list by the
// other, so they depend on that check having passed. A move is first tested for a reason to refuse
// it, then played on a copy of the row.
bool ReadList(const RulesJson& json, const char* key, std::vector<int32_t>& out, std::string& error) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array()) {
    error = std::string("a state must hold \"") + key + "\", a list of whole numbers";
    return false;
  }
  for (const RulesJson& v : *it) {
    if (!v.is_number_integer()) {
      error = std::string("\"") + key + "\" holds " + v.dump() + ", not a whole number";
      return false;
    }
    // Read at 64 bits so that 4294967296 is seen as too large; narrowed straight away it would
    // become 0, a valid slot.
    const auto x = v.get<int64_t>();
    // Far outside any row; the range check below names it.
    out.push_back(x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(x));
  }
  return true;
}

}  // namespace

RulesRead<ArrangeRow> ArrangeRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a state must be an object with \"correct\" and \"order\""};
  std::string error;
  std::vector<int32_t> correct, order;
  if (!ReadList(json, "correct", correct, error)) return {std::nullopt, error};
  // Start fills the order with 0 .. n - 1, which stands unless the state brings its own.
  ArrangeRow row = ArrangeRow::Start(correct);
  if (json.contains("order")) {
    if (!ReadList(json, "order", order, error)) return {std::nullopt, error};
    row.m_order = order;
  }
  if (std::string problem = ArrangeRow::Problem(row.m_correct, row.m_order); !problem.empty())
    return {std::nullopt, problem};
  return {std::move(row), {}};
}

RulesJson ArrangeRules::StateToJson(const ArrangeRow& row) const {
  RulesJson state;
  // The JSON type keeps keys in insertion order, so this fixed sequence makes equal rows print the
  // same text.
  state["correct"] = row.m_correct;
  state["order"] = row.m_order;
  return state;
}

RulesRead<ArrangeMove> ArrangeRules::MoveFromJson(const RulesJson& json) const {
  // A non-object and a missing key both come out as end(), so the test below catches either before
  // anything is dereferenced.
  const auto tile = json.is_object() ? json.find("tile") : json.end();
  const auto to = json.is_object() ? json.find("to") : json.end();
  if (tile == json.end() || to == json.end() || !tile->is_number_integer() || !to->is_number_integer())
    return {std::nullopt, "a move must be {\"tile\": n, \"to\": slot}"};
  return {ArrangeMove{tile->get<int32_t>(), to->get<int32_t>()}, {}};
}

RulesJson ArrangeRules::MoveToJson(const ArrangeMove& move) const {
  RulesJson out;
  out["tile"] = move.m_tile;
  out["to"] = move.m_to;
  return out;
}

std::vector<ArrangeMove> ArrangeRules::LegalMovesOf(const ArrangeRow& row) const {
  std::vector<ArrangeMove> moves;
  // A row of n tiles gives n * (n - 1) moves, ordered by tile and then by slot: six for three
  // tiles, none for one.
  for (int32_t tile = 0; tile < row.Size(); ++tile)
    for (int32_t to = 0; to < row.Size(); ++to)
      if (to != row.SlotOf(tile)) moves.push_back({tile, to});
  return moves;
}

RulesOutcome<ArrangeRow> ArrangeRules::ApplyTo(const ArrangeRow& row, const ArrangeMove& move) const {
  // MoveTile ignores such moves without a word, so they are sorted out here, where each can be
  // given its reason.
  const int32_t from = row.SlotOf(move.m_tile);
  if (from < 0) return RulesOutcome<ArrangeRow>::Refuse("there is no tile " + std::to_string(move.m_tile));
  if (move.m_to < 0 || move.m_to >= row.Size())
    return RulesOutcome<ArrangeRow>::Refuse("there is no slot " + std::to_string(move.m_to) + " in a row of " +
                                            std::to_string(row.Size()));
  if (move.m_to == from)
    return RulesOutcome<ArrangeRow>::Refuse("tile " + std::to_string(move.m_tile) + " already stands in slot " +
                                            std::to_string(from));
  ArrangeRow next = row;
  next.MoveTile(move.m_tile, move.m_to);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
