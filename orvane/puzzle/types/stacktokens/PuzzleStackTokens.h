// The stack tokens puzzle: tokens lie in stacks; the player drags the top token of any stack and
// lets it go anywhere; it lands on top of the nearest stack that still has room. Each token knows
// at which level it is right in each stack, and the tokens themselves are the puzzle's solve
// conditions. The rules live in a StackTokensBoard; this component builds it from the stacks
// below and answers the tokens' pick-ups and drops. The stacks and tokens are all placed in the
// puzzle element's own space (stacks as its children, tokens as its children too), so a token
// keeps its parent whether it lies, is carried or glides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/stacktokens/StackTokensBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class StackTokenUnit;
class TokenStack;

class PuzzleStackTokens : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: the sound of a token landing on a stack.
  std::string m_dropSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_dropSound", &PuzzleStackTokens::m_dropSound);
  }

  // Builds the board from the active TokenStacks below (in hierarchy order) and sets up their
  // tokens. A start the rules refuse (a stack over its capacity, a token in two stacks or in none)
  // is logged and the puzzle stays inert.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the tokens' glides.
  void UpdateVariant(float dt) override;

  // A finger picks the token up: false when the puzzle cannot be played now, while a token is
  // still gliding onto a stack, or when the token is not on top of its stack. When true the token
  // has been taken off its stack.
  bool CanDrag(StackTokenUnit& unit);
  // The carried token let go at `dropped`: it lies on top of the nearest stack with room, and the
  // answer is where it lands.
  std::optional<Engine::Vec2> OnEndDrag(StackTokenUnit& unit, Engine::Vec2 dropped);
  // The index in Stacks() of the stack the unit lies in; -1 while it is carried or unknown.
  int32_t GetStackIndex(const StackTokenUnit& unit) const;

  // The authored start as the rules core reads it: the active stacks below in hierarchy order
  // with their anchored positions, capacities and tokens (bottom first), and each token's levels.
  // Null, with `error` set, when a stack names no token, a token lies in two stacks or in none.
  RulesJson AuthoredStart(std::string& error) const;

  // Lays a carried token on top of the stack; false (nothing changes) when it does not fit.
  bool LayOn(const StackTokenUnit& unit, const TokenStack& stack);
  // The token counts as right wherever it lies from now on (its levels are forgotten).
  void ForgetLevels(const StackTokenUnit& unit);

  const StackTokensBoard& Board() const { return m_board; }
  bool IsInert() const { return m_inert; }
  const std::vector<TokenStack*>& Stacks() const { return m_stacks; }
  const std::vector<StackTokenUnit*>& Units() const { return m_units; }

 private:
  // Only the tokens on top of a stack take a grab (the carried ones are left alone).
  void RefreshGrabs();

  std::vector<TokenStack*> m_stacks;
  std::vector<StackTokenUnit*> m_units;
  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  StackTokensBoard m_board;
  bool m_inert = true;
};

}  // namespace Orvane::Puzzle
