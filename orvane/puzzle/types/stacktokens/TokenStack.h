// One stack of a stack tokens puzzle: where it stands (the point a drop is measured from), how
// many tokens it holds, and the places of its levels. Its tokens are authored top first; the
// bottom one fixes where level 0 lies and how tall a level is. The stack's contents live in the
// puzzle's rules board; the stack answers for its own part of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class PuzzleStackTokens;
class StackTokenUnit;

class TokenStack : public Engine::Component {
 public:
  // Authored: the tokens that start on this stack, listed from the top down, and its capacity.
  std::vector<StackTokenUnit*> m_units;
  int32_t m_maxUnit = 1;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &TokenStack::m_units);
    f.Field("m_maxUnit", &TokenStack::m_maxUnit);
  }

  // Takes its level places from its bottom token: level 0 at that token's anchored position, each
  // level above it one token height higher. Without tokens every level lies at the stack's own
  // position (a height of 0), so the tokens dropped on it lie one over another there.
  void InitTokenStack(PuzzleStackTokens& controller, int32_t index);

  bool CanStack() const;
  bool IsPeek(const StackTokenUnit& unit) const;
  // The unit's level, counted from 0 at the bottom; -1 when it does not lie here.
  int32_t IndexInStack(const StackTokenUnit& unit) const;
  // Whether a token lying here (other than `except`) is still moving: gliding onto it.
  bool IsAnyUnitsMoving(const StackTokenUnit* except = nullptr) const;
  // Lays a carried token on top: where it lands; none (nothing changes) when it does not fit
  // (the stack is full, or the token is not carried).
  std::optional<Engine::Vec2> AddUnit(StackTokenUnit& unit);
  // The anchored position of a token at `level`.
  Engine::Vec2 LevelPosition(int32_t level) const;

  int32_t Index() const { return m_index; }
  Engine::Vec2 FirstStackPos() const { return m_firstStackPos; }
  float UnitHeight() const { return m_unitHeight; }

 private:
  PuzzleStackTokens* m_controller = nullptr;
  int32_t m_index = -1;
  Engine::Vec2 m_firstStackPos;
  float m_unitHeight = 0.0f;
};

}  // namespace Orvane::Puzzle
