// A validator of a composite puzzle: it refuses the authored combinations of the items' values.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/types/composite/PuzzleContainer.h"

namespace Orvane::Puzzle {

class PuzzleComboChecker : public Engine::Component, public PuzzleContainer::IItemValidator {
 public:
  struct BlackListData {
    std::vector<int32_t> Combo;

    template <class F>
    static void Describe(F& f) {
      f.Field("Combo", &BlackListData::Combo);
    }
  };

  // Authored.
  std::vector<BlackListData> Combos;

  template <class F>
  static void Describe(F& f) {
    f.Field("Combos", &PuzzleComboChecker::Combos);
  }

  // Takes the first integer value of each item that has one and refuses when a forbidden
  // combination matches it (CompositeBoard::IsForbidden: as sets, order and repeats aside).
  bool ValidateItems(const std::vector<PuzzleItem*>& items) const override;
  void AddToBoard(CompositeBoard& board) const override;
};

}  // namespace Orvane::Puzzle
