// The swapping puzzle: pieces that each belong on some of the places (hats over the coats of their
// colour), optionally shuffled at the start. The pieces themselves are the solve conditions the
// puzzleable polls.
#pragma once

#include "engine/platform/Random.h"
#include "orvane/puzzle/types/swap/PuzzleSwapBase.h"

namespace Orvane::Puzzle {

class PuzzleSwapping : public PuzzleSwapBase {
 public:
  // Authored.
  bool m_randomizeAtStart = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_randomizeAtStart", &PuzzleSwapping::m_randomizeAtStart);
    f.Field("m_swapSound", &PuzzleSwapping::m_swapSound);
  }

  // The shuffled start dealt from the authored board with the game's generator: the deal the
  // puzzle makes at its start, and the one the puzzle lab proves.
  static SwapBoard DealStart(const SwapBoard& authored, Engine::Random& random) {
    return DealSwapStart(authored, random);
  }

 protected:
  // Every swap piece below, inactive ones included.
  std::vector<Unit*> FindUnits() const override;
  // Each SwapUnit's right places (any other piece is right anywhere).
  SwapBoard BuildBoard(const std::vector<Unit*>& units) const override;
  // Shuffled when authored so, unless the record is solved already, by a generator seeded from the
  // world's (which it leaves as it is) and the puzzleable's id.
  std::optional<SwapBoard> FirstArrangement(const SwapBoard& authored, IPuzzleableCore& puzzleable) override;
  std::string KindName() const override { return "PuzzleSwapping"; }
  std::string GoalField() const override { return "m_correctOrders of its SwapUnits"; }

 private:
  // Used when the world offers no generator of its own.
  Engine::Random m_fallbackRandom;
};

}  // namespace Orvane::Puzzle
