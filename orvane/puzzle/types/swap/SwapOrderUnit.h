// A piece of the ring puzzle: a place round the ring and the piece on it. Whether the ring is in
// order is the puzzle's to judge, so the piece has no correct look of its own.
#pragma once

#include "orvane/puzzle/types/swap/SwapUnitBase.h"

namespace Orvane::Puzzle {

class SwapOrderUnit : public SwapUnitBase {
 public:
  template <class F>
  static void Describe(F& f) {
    SwapUnitBase::DescribeFlags(f);
  }

  void PlayCorrectTween() override {}
};

}  // namespace Orvane::Puzzle
