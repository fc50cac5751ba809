// The rules of the stack tokens puzzle as plain data: stacks at their places, each with room for
// so many tokens, and tokens that know at which level they are right in each stack. Only the top
// token of a stack can be taken; a token let go lands on top of the nearest stack with room. The
// puzzle is solved when every token lies at a level that is right for the stack it is in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class StackTokensBoard {
 public:
  struct Stack {
    // Its anchored position, the point a drop is measured from.
    Engine::Vec2 m_at;
    // How many tokens it can hold.
    int32_t m_room = 1;
    // The tokens on it, the bottom one first.
    std::vector<int32_t> m_tokens;
  };
  struct Token {
    // Entry i is the level (0 at the bottom) at which the token is right in stack i. A negative
    // entry, or none at all (the list may be shorter than the stacks), means never right there;
    // an empty list means right anywhere, even while carried.
    std::vector<int32_t> m_levels;
  };

  std::vector<Stack> m_stacks;
  std::vector<Token> m_tokens;

  // The stack the token lies in; none while it is carried, or for a token that does not exist.
  std::optional<size_t> StackOf(size_t token) const;
  // Its level in its stack, counted from 0 at the bottom; -1 while carried.
  int32_t LevelOf(size_t token) const;
  bool IsTop(size_t token) const;
  bool HasRoom(size_t stack) const;

  // Takes the token off its stack when it lies on top of one; false (nothing changes) otherwise.
  bool TakeOff(size_t token);
  // The stack nearest to `at` that has room, the earlier one on equal distances; none when every
  // stack is full.
  std::optional<size_t> NearestWithRoom(Engine::Vec2 at) const;
  // Lays a carried token on top of a stack with room; false (nothing changes) otherwise.
  bool Lay(size_t token, size_t stack);

  bool IsRight(size_t token) const;
  bool IsSolved() const;
};

}  // namespace Orvane::Puzzle
