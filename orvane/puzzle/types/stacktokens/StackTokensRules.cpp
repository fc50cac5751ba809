// The stack tokens rules core: reading and writing boards and moves, and playing a move.
#include "orvane/puzzle/types/stacktokens/StackTokensRules.h"

#include <cstdint>
#include <string>

#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// Converts boards and moves to and from JSON, and plays a move on a copy of the board. Reading
// stops at the first fault with a message, so a board is handed back whole or not at all. Tokens
// are read before stacks, because the stacks refer to tokens by number. LegalMovesOf and ApplyTo
// share one form of move, a source stack and a drop point; the board's search for the nearest
// stack with room picks the target.
bool IsInt32(const RulesJson& json) {
  return json.is_number_integer() && json.get<int64_t>() >= INT32_MIN && json.get<int64_t>() <= INT32_MAX;
}

}  // namespace

RulesRead<StackTokensBoard> StackTokensRules::StateFromJson(const RulesJson& json) const {
  // For a value that is not an object both iterators are end(), and the condition below returns
  // before either is dereferenced.
  auto stacks = json.is_object() ? json.find("stacks") : json.end();
  auto tokens = json.is_object() ? json.find("tokens") : json.end();
  if (!json.is_object() || stacks == json.end() || !stacks->is_array() || stacks->empty() || tokens == json.end() ||
      !tokens->is_array() || tokens->empty())
    return {std::nullopt, "a state must hold \"stacks\", a list of at least one stack, and \"tokens\", a list of at least one token"};
  StackTokensBoard board;
  for (size_t i = 0; i < tokens->size(); ++i) {
    const RulesJson& t = (*tokens)[i];
    const std::string which = "token " + std::to_string(i);
    if (!t.is_object()) return {std::nullopt, which + " must be {\"levels\": [...]}"};
    StackTokensBoard::Token token;
    // A missing "levels" leaves the list empty, which the board takes as right anywhere.
    if (auto levels = t.find("levels"); levels != t.end()) {
      if (!levels->is_array()) return {std::nullopt, which + ": \"levels\" must be a list of whole numbers"};
      for (const RulesJson& level : *levels) {
        if (!IsInt32(level)) return {std::nullopt, which + ": \"levels\" must be a list of whole numbers, found " + level.dump()};
        token.m_levels.push_back(level.get<int32_t>());
      }
    }
    board.m_tokens.push_back(std::move(token));
  }
  // Shared by all the stacks, so it catches a token listed twice in one stack as well as in two. A
  // token that stays unmarked lies in no stack and is accepted as carried.
  std::vector<bool> placed(board.m_tokens.size(), false);
  for (size_t i = 0; i < stacks->size(); ++i) {
    const RulesJson& s = (*stacks)[i];
    const std::string which = "stack " + std::to_string(i);
    auto at = s.is_object() ? s.find("at") : s.end();
    auto room = s.is_object() ? s.find("room") : s.end();
    auto on = s.is_object() ? s.find("tokens") : s.end();
    if (!s.is_object() || at == s.end() || room == s.end() || on == s.end())
      return {std::nullopt, which + " must hold \"at\", \"room\" and \"tokens\""};
    StackTokensBoard::Stack stack;
    const std::optional<Engine::Vec2> point = RulesPointOf(*at);
    if (!point) return {std::nullopt, which + ": \"at\" must be [x, y], found " + at->dump()};
    stack.m_at = *point;
    if (!IsInt32(*room) || room->get<int64_t>() < 1)
      return {std::nullopt, which + ": \"room\" must be a whole number of 1 or more, found " + room->dump()};
    stack.m_room = room->get<int32_t>();
    if (!on->is_array()) return {std::nullopt, which + ": \"tokens\" must be a list of token numbers"};
    // The room is known to be 1 or more here, so the cast to an unsigned type keeps its value.
    if (on->size() > static_cast<size_t>(stack.m_room))
      return {std::nullopt, which + " holds " + std::to_string(on->size()) + " tokens, more than its room of " +
                                std::to_string(stack.m_room)};
    for (const RulesJson& token : *on) {
      // The range test comes before the conversion because t indexes placed. With 3 tokens,
      // numbers 0 to 2 pass and 3 is refused.
      if (!token.is_number_integer() || token.get<int64_t>() < 0 ||
          token.get<int64_t>() >= static_cast<int64_t>(board.m_tokens.size()))
        return {std::nullopt, which + ": there is no token " + token.dump()};
      const auto t = token.get<size_t>();
      if (placed[t]) return {std::nullopt, which + ": token " + std::to_string(t) + " already lies in a stack"};
      placed[t] = true;
      stack.m_tokens.push_back(static_cast<int32_t>(t));
    }
    board.m_stacks.push_back(std::move(stack));
  }
  return {std::move(board), {}};
}

// Writes the form StateFromJson reads, with each stack's tokens in list order, bottom first. An
// empty level list is written out as well and reads back as empty.
RulesJson StackTokensRules::StateToJson(const StackTokensBoard& board) const {
  RulesJson stacks = RulesJson::array();
  for (const StackTokensBoard::Stack& stack : board.m_stacks) {
    RulesJson out;
    out["at"] = RulesPointJson(stack.m_at);
    out["room"] = stack.m_room;
    out["tokens"] = stack.m_tokens;
    stacks.push_back(std::move(out));
  }
  RulesJson tokens = RulesJson::array();
  for (const StackTokensBoard::Token& token : board.m_tokens) {
    RulesJson out;
    out["levels"] = token.m_levels;
    tokens.push_back(std::move(out));
  }
  RulesJson state;
  state["stacks"] = std::move(stacks);
  state["tokens"] = std::move(tokens);
  return state;
}

RulesRead<StackTokensMove> StackTokensRules::MoveFromJson(const RulesJson& json) const {
  auto from = json.is_object() ? json.find("from") : json.end();
  auto at = json.is_object() ? json.find("at") : json.end();
  // Stays empty both when a key is absent and when "at" is not a point, so one message covers
  // every malformed move. Whether the stack exists is left to ApplyTo, which has the board: a
  // "from" of -1 is read without complaint and refused there.
  std::optional<Engine::Vec2> point;
  if (from != json.end() && at != json.end()) point = RulesPointOf(*at);
  if (from == json.end() || !IsInt32(*from) || !point) return {std::nullopt, "a move must be {\"from\": stack, \"at\": [x, y]}"};
  return {StackTokensMove{from->get<int32_t>(), *point}, {}};
}

RulesJson StackTokensRules::MoveToJson(const StackTokensMove& move) const {
  RulesJson out;
  out["from"] = move.m_from;
  out["at"] = RulesPointJson(move.m_at);
  return out;
}

std::vector<StackTokensMove> StackTokensRules::LegalMovesOf(const StackTokensBoard& board) const {
  std::vector<StackTokensMove> moves;
  for (size_t from = 0; from < board.m_stacks.size(); ++from) {
    // An empty stack has no top token to move. With three stacks that all have room and tokens on
    // two of them, the result is 2 sources times 2 targets, 4 moves.
    if (board.m_stacks[from].m_tokens.empty()) continue;
    // Let go on its own stack a token only goes back where it was.
    for (size_t to = 0; to < board.m_stacks.size(); ++to)
      if (to != from && board.HasRoom(to)) moves.push_back({static_cast<int32_t>(from), board.m_stacks[to].m_at});
  }
  return moves;
}

// Takes the top token off, finds the nearest stack with room and lays the token there. With stacks
// at x 0 and x 10 on one line, both with room, a drop at x 4 goes to the first, as 16 is less than
// 36. The nearest may be the token's own stack; the move then succeeds and the board comes out as
// it was.
RulesOutcome<StackTokensBoard> StackTokensRules::ApplyTo(const StackTokensBoard& board, const StackTokensMove& move) const {
  if (move.m_from < 0 || static_cast<size_t>(move.m_from) >= board.m_stacks.size())
    return RulesOutcome<StackTokensBoard>::Refuse("there is no stack " + std::to_string(move.m_from));
  const auto from = static_cast<size_t>(move.m_from);
  // This test must precede the back() below, which needs a token in the list.
  if (board.m_stacks[from].m_tokens.empty())
    return RulesOutcome<StackTokensBoard>::Refuse("stack " + std::to_string(from) + " holds no token");
  // The work is done on a copy, so a refusal further down leaves the caller's board untouched.
  StackTokensBoard next = board;
  const auto token = static_cast<size_t>(next.m_stacks[from].m_tokens.back());
  // Must come before the search and the laying: a full source stack would not be found as a
  // target, and Lay refuses a token that still lies in a stack.
  next.TakeOff(token);
  // Its own stack has room now, so only a board holding more tokens than room finds none.
  const std::optional<size_t> to = next.NearestWithRoom(move.m_at);
  if (!to) return RulesOutcome<StackTokensBoard>::Refuse("no stack has room for token " + std::to_string(token));
  next.Lay(token, *to);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
