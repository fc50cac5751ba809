// The token-shifting rules core: reading and writing boards and taps, and playing a tap.
#include "orvane/puzzle/types/tokenshift/LinearMoveRules.h"

#include <cstdint>
#include <string>

namespace Orvane::Puzzle {

namespace {

// Reads and writes token-shifting states and taps as JSON and plays a tap on a copy of the board.
// Reading happens in two stages: the shape and number types are checked while the board is built,
// then LinearBoard::Problem checks that the numbers fit together. Which place a token goes to is
// left to LinearBoard, so LegalMovesOf and ApplyTo both rest on DestinationOf and agree on which
// taps are possible.
bool IsInt32(const RulesJson& json) {
  // The value is read as 64 bits first so that a number such as 3000000000 is refused instead of
  // being narrowed to some other place or token number.
  return json.is_number_integer() && json.get<int64_t>() >= INT32_MIN && json.get<int64_t>() <= INT32_MAX;
}

// A whole-number member of an object, or why not.
bool IntMember(const RulesJson& json, const char* key, int32_t& value, std::string& error, const std::string& which) {
  // Looking up a key needs a JSON object, so the caller has to test that first. On failure the
  // value is left as it was.
  auto it = json.find(key);
  if (it == json.end() || !IsInt32(*it)) {
    error = which + ": \"" + key + "\" must be a whole number";
    return false;
  }
  value = it->get<int32_t>();
  return true;
}

}  // namespace

RulesRead<LinearBoard> LinearMoveRules::StateFromJson(const RulesJson& json) const {
  auto places = json.is_object() ? json.find("places") : json.end();
  auto tokens = json.is_object() ? json.find("tokens") : json.end();
  if (!json.is_object() || places == json.end() || !places->is_array() || places->empty() || tokens == json.end() ||
      !tokens->is_array() || tokens->empty())
    return {std::nullopt,
            "a state must hold \"places\", a list of at least one place, and \"tokens\", a list of at "
            "least one token"};
  LinearBoard board;
  for (size_t p = 0; p < places->size(); ++p) {
    const RulesJson& entry = (*places)[p];
    const std::string which = "place " + std::to_string(p);
    auto next = entry.is_object() ? entry.find("next") : entry.end();
    if (!entry.is_object() || next == entry.end() || !next->is_array())
      return {std::nullopt, which + " must be {\"next\": [place, ...]}"};
    LinearBoard::Place place;
    for (const RulesJson& n : *next) {
      if (!IsInt32(n)) return {std::nullopt, which + ": \"next\" must list place numbers, found " + n.dump()};
      place.m_next.push_back(n.get<int32_t>());
    }
    board.m_places.push_back(std::move(place));
  }
  for (size_t t = 0; t < tokens->size(); ++t) {
    const RulesJson& entry = (*tokens)[t];
    const std::string which = "token " + std::to_string(t);
    if (!entry.is_object()) return {std::nullopt, which + " must be {\"at\": place, \"correct\": place}"};
    LinearBoard::Token token;
    std::string error;
    // The first bad member stops the reading, so the error names that one: for token 1 without
    // \"at\" it begins with token 1: \"at\".
    if (!IntMember(entry, "at", token.m_at, error, which) ||
        !IntMember(entry, "correct", token.m_correct, error, which))
      return {std::nullopt, error};
    board.m_tokens.push_back(token);
  }
  // Ranges can be checked only once all is read, because a connection may name a later place:
  // place 0 may list place 2. Problem also catches two tokens on one place.
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  return {std::move(board), {}};
}

RulesJson LinearMoveRules::StateToJson(const LinearBoard& board) const {
  RulesJson places = RulesJson::array();
  for (const LinearBoard::Place& place : board.m_places) {
    RulesJson out;
    out["next"] = place.m_next;
    places.push_back(std::move(out));
  }
  RulesJson tokens = RulesJson::array();
  for (const LinearBoard::Token& token : board.m_tokens) {
    RulesJson out;
    out["at"] = token.m_at;
    out["correct"] = token.m_correct;
    tokens.push_back(std::move(out));
  }
  RulesJson state;
  state["places"] = std::move(places);
  state["tokens"] = std::move(tokens);
  return state;
}

RulesRead<LinearTap> LinearMoveRules::MoveFromJson(const RulesJson& json) const {
  // For anything but an object this is the end iterator, so the test below covers both a wrong
  // type and a missing member.
  auto tap = json.is_object() ? json.find("tap") : json.end();
  if (tap == json.end() || !IsInt32(*tap))
    return {std::nullopt, "a move must be {\"tap\": token}, found " + json.dump()};
  return {LinearTap{tap->get<int32_t>()}, {}};
}

RulesJson LinearMoveRules::MoveToJson(const LinearTap& move) const {
  RulesJson out;
  out["tap"] = move.m_token;
  return out;
}

// With connections 0 to [1, 2], 1 to [0] and 2 to [0], and tokens on places 0 and 2, only token 0
// can be tapped: place 1 is empty, while token 1 leads only to the occupied place 0. A solved
// board still lists its taps, as the solved test plays no part here.
std::vector<LinearTap> LinearMoveRules::LegalMovesOf(const LinearBoard& board) const {
  std::vector<LinearTap> moves;
  for (size_t t = 0; t < board.m_tokens.size(); ++t)
    if (board.DestinationOf(static_cast<int32_t>(t)) != LinearBoard::kEmpty) moves.push_back({static_cast<int32_t>(t)});
  return moves;
}

RulesOutcome<LinearBoard> LinearMoveRules::ApplyTo(const LinearBoard& board, const LinearTap& move) const {
  if (move.m_token < 0 || static_cast<size_t>(move.m_token) >= board.m_tokens.size())
    return RulesOutcome<LinearBoard>::Refuse("there is no token " + std::to_string(move.m_token));
  // Shifting a copy keeps the caller's board intact, and the refusal below can still read the
  // token's place from it.
  LinearBoard next = board;
  if (!next.Shift(move.m_token))
    return RulesOutcome<LinearBoard>::Refuse("token " + std::to_string(move.m_token) + " on place " +
                                             std::to_string(board.m_tokens[static_cast<size_t>(move.m_token)].m_at) +
                                             " has no empty place connected to it");
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
