// The combination checker: the items' values against the forbidden combinations.
#include "orvane/puzzle/types/composite/PuzzleComboChecker.h"

#include "orvane/puzzle/types/composite/PuzzleItem.h"

namespace Orvane::Puzzle {

// Gathers one integer per item, leaving out items that have none, and puts the authored
// combinations on a temporary board to test against. AddToBoard also feeds ReadBoard, so live play
// and the rules see the same list.
bool PuzzleComboChecker::ValidateItems(const std::vector<PuzzleItem*>& items) const {
  std::vector<int32_t> values;
  for (const PuzzleItem* item : items)
    if (const std::vector<int32_t> data = item->GetDataProvider<int32_t>(); !data.empty()) values.push_back(data.front());
  CompositeBoard board;
  AddToBoard(board);
  return !CompositeBoard::IsForbidden(values, board.m_forbidden);
}

void PuzzleComboChecker::AddToBoard(CompositeBoard& board) const {
  for (const BlackListData& entry : Combos) board.m_forbidden.push_back(entry.Combo);
}

}  // namespace Orvane::Puzzle
