// The stack tokens puzzle's rules core: a StackTokensBoard as JSON, and a move that takes the top
// token of one stack and lets it go at a point.
//   state: {"stacks": [{"at": [x, y], "room": 3, "tokens": [4, 0]}, ...],   (tokens bottom first)
//           "tokens": [{"levels": [0, -1]}, ...]}                           (a token in no stack is carried)
//   move:  {"from": 0, "at": [x, y]}
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/stacktokens/StackTokensBoard.h"

namespace Orvane::Puzzle {

struct StackTokensMove {
  int32_t m_from = 0;
  Engine::Vec2 m_at;
};

class StackTokensRules final : public TypedRulesCore<StackTokensBoard, StackTokensMove> {
 public:
  static constexpr const char* kTypeName = "StackTokens";
  std::string TypeName() const override { return kTypeName; }

  // Refused: no stacks or no tokens, a room below 1, a stack holding more than its room, a token
  // that does not exist or lies in two places, levels that are not whole numbers.
  RulesRead<StackTokensBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const StackTokensBoard& board) const override;
  RulesRead<StackTokensMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const StackTokensMove& move) const override;
  // The top token of every stack let go on each other stack with room.
  std::vector<StackTokensMove> LegalMovesOf(const StackTokensBoard& board) const override;
  // Refused for a stack that does not exist or is empty, and when no stack has room for the token.
  RulesOutcome<StackTokensBoard> ApplyTo(const StackTokensBoard& board, const StackTokensMove& move) const override;
  bool IsSolvedState(const StackTokensBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
