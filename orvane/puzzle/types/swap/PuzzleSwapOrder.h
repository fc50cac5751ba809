// The ring puzzle: pieces round a ring (figures round a clock's dial), solved when, reading round
// the ring from wherever piece 0 stands, they follow the authored order. The ring may stand turned
// as a whole. Its solve test runs after each swap.
#pragma once

#include <cstdint>
#include <vector>

#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/swap/PuzzleSwapBase.h"

namespace Orvane::Puzzle {

class PuzzleSwapOrder : public PuzzleSwapBase, public IPuzzleableSolveCondition {
 public:
  // Authored: the pieces (by their order below the puzzle, which is also the order of their places
  // round the ring) in the order they must follow, piece 0 first.
  std::vector<int32_t> m_correctOrder;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_swapSound", &PuzzleSwapOrder::m_swapSound);
    f.Field("m_correctOrder", &PuzzleSwapOrder::m_correctOrder);
  }

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

 protected:
  // The active SwapOrderUnits below (active up to the puzzle, whether or not the puzzle's own
  // close-up is showing).
  std::vector<Unit*> FindUnits() const override;
  SwapBoard BuildBoard(const std::vector<Unit*>& units) const override;
  // The solve test; once solved, it stays solved.
  void OnArranged() override;
  std::string KindName() const override { return "PuzzleSwapOrder"; }
  std::string GoalField() const override { return "m_correctOrder"; }

 private:
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
