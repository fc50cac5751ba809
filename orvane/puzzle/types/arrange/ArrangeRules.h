// The arrange-row puzzle's rules core: an ArrangeRow as JSON, and a move that drags one tile to a slot.
//   state: {"correct": [2, 0, 1], "order": [0, 1, 2]}   (each tile's own slot; the tile in each slot)
//   move:  {"tile": 0, "to": 2}
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/arrange/ArrangeRow.h"

namespace Orvane::Puzzle {

struct ArrangeMove {
  int32_t m_tile = 0;
  int32_t m_to = 0;
};

class ArrangeRules final : public TypedRulesCore<ArrangeRow, ArrangeMove> {
 public:
  static constexpr const char* kTypeName = "Arrange";
  std::string TypeName() const override { return kTypeName; }

  // Refused: lists missing or of other than whole numbers, and rows ArrangeRow::Problem refuses.
  // Without "order" the tiles stand in their authored order.
  RulesRead<ArrangeRow> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const ArrangeRow& row) const override;
  RulesRead<ArrangeMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const ArrangeMove& move) const override;
  // Every tile to every slot but its own.
  std::vector<ArrangeMove> LegalMovesOf(const ArrangeRow& row) const override;
  // Refused for a tile or slot the row does not have, and a tile dropped back into its slot.
  RulesOutcome<ArrangeRow> ApplyTo(const ArrangeRow& row, const ArrangeMove& move) const override;
  bool IsSolvedState(const ArrangeRow& row) const override { return row.IsSolved(); }
};

}  // namespace Orvane::Puzzle
