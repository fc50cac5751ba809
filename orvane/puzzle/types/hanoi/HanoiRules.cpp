// The weights-on-pegs rules core: reading and writing boards and moves.
#include "orvane/puzzle/types/hanoi/HanoiRules.h"

namespace Orvane::Puzzle {

namespace {

// Translates between JSON and HanoiBoard values, and leaves the rules of the game to the board.
// Reading checks shapes and sizes first and then lets SetPegs judge the layout, so a state that
// reads successfully holds each disk once and in a legal order. Moves are checked for form only;
// ApplyTo and LegalMovesOf ask RefusalOf about the rest.
bool IsIntList(const RulesJson& json) {
  if (!json.is_array()) return false;
  for (const RulesJson& v : json)
    if (!v.is_number_integer()) return false;
  return true;
}

}  // namespace

RulesRead<HanoiBoard> HanoiRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a weights board must be a JSON object"};
  // An absent key yields a null value, which fails the list test below and gets the same message
  // as a wrong type.
  const RulesJson weights = json.value("weights", RulesJson());
  if (!IsIntList(weights) || weights.empty() || weights.size() > 12)
    return {std::nullopt, "\"weights\" must list 1 to 12 whole numbers, one per disk"};
  const RulesJson pegs = json.value("pegs", RulesJson());
  if (!pegs.is_array() || pegs.size() < 2 || pegs.size() > 8)
    return {std::nullopt, "\"pegs\" must list 2 to 8 pegs"};
  std::vector<std::vector<int32_t>> contents;
  for (const RulesJson& peg : pegs) {
    // An empty list passes, since a peg may hold nothing.
    if (!IsIntList(peg)) return {std::nullopt, "a peg must list disk numbers, found " + peg.dump()};
    contents.push_back(peg.get<std::vector<int32_t>>());
  }
  const RulesJson target = json.value("target", RulesJson());
  if (!target.is_number_integer() || target.get<int32_t>() < 0 || target.get<size_t>() >= pegs.size())
    return {std::nullopt, "\"target\" must be one of the pegs 0 to " + std::to_string(pegs.size() - 1)};
  HanoiBoard board(weights.get<std::vector<int32_t>>(), static_cast<int32_t>(pegs.size()), target.get<int32_t>());
  std::string error;
  // The constructor has piled the disks on peg 0; SetPegs replaces that with the layout given or
  // explains why it cannot.
  if (!board.SetPegs(std::move(contents), error)) return {std::nullopt, error};
  return {std::move(board), {}};
}

RulesJson HanoiRules::StateToJson(const HanoiBoard& board) const {
  RulesJson pegs = RulesJson::array();
  for (const std::vector<int32_t>& peg : board.Pegs()) pegs.push_back(peg);
  return {{"weights", board.Weights()}, {"pegs", std::move(pegs)}, {"target", board.Target()}};
}

RulesRead<HanoiBoard::Move> HanoiRules::MoveFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.value("from", RulesJson()).is_number_integer() ||
      !json.value("to", RulesJson()).is_number_integer())
    return {std::nullopt, "a weights move must be {\"from\": peg, \"to\": peg}, found " + json.dump()};
  // Peg numbers are not range-checked here: with three pegs, {"from": 0, "to": 9} reads fine and
  // is refused by ApplyTo.
  return {HanoiBoard::Move{json["from"].get<int32_t>(), json["to"].get<int32_t>()}, {}};
}

RulesJson HanoiRules::MoveToJson(const HanoiBoard::Move& move) const {
  return {{"from", move.m_from}, {"to", move.m_to}};
}

std::vector<HanoiBoard::Move> HanoiRules::LegalMovesOf(const HanoiBoard& board) const {
  std::vector<HanoiBoard::Move> moves;
  for (int32_t from = 0; from < board.PegCount(); ++from)
    for (int32_t to = 0; to < board.PegCount(); ++to)
      if (board.RefusalOf({from, to}).empty()) moves.push_back({from, to});
  return moves;
}

RulesOutcome<HanoiBoard> HanoiRules::ApplyTo(const HanoiBoard& board, const HanoiBoard::Move& move) const {
  if (std::string why = board.RefusalOf(move); !why.empty()) return RulesOutcome<HanoiBoard>::Refuse(why);
  // Works on a copy so that the caller's board stays as the state before the move.
  HanoiBoard next = board;
  next.Apply(move);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
