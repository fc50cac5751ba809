// The slide grid's rules core, one for each kind of drag. "SlideGrid": a dragged tile pushes
// itself and the tiles before the first gap that way one cell on, the gap taking the dragged
// tile's cell; gaps may end anywhere. "BrackmereSlideGrid": a drag turns the dragged tile's whole
// row (a sideways drag) or column by one cell, the tile pushed over the edge coming back in at the
// other end; every tile must stand on its own cell.
//   state: {"rows": 3, "cols": 3, "tiles": [[0, 0], [0, 1], [0, 2], [1, 0], "gap", ...]}
//          (row by row, each tile the cell it belongs on; of the wrapping kind, a tile marked as
//          a gap is [row, col, "gap"]: it still has a cell of its own, and ends a row's turn)
//   move:  {"drag": [row, col], "to": "left"}            (sliding kind; "right", "up", "down")
//          {"row": r, "to": "right"} or {"col": c, "to": "up"}   (wrapping kind; a "drag" of a
//          tile reads as its row or column)
// Up is towards row 0. The shuffled start the puzzles deal comes from Deal.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Random.h"
#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/slidegrid/SlideGridBoard.h"

namespace Orvane::Puzzle {

class SlideGridRules final : public TypedRulesCore<SlideGridBoard, SlideGridDrag> {
 public:
  static constexpr const char* kSlideName = "SlideGrid";
  static constexpr const char* kWrapName = "BrackmereSlideGrid";
  // The random moves a deal plays, for each cell of the grid.
  static constexpr int kDealMovesPerCell = 10;

  // With `wrap`, the row-and-column kind; otherwise the kind with gaps.
  explicit SlideGridRules(bool wrap);
  ~SlideGridRules() override;
  std::string TypeName() const override { return m_wrap ? kWrapName : kSlideName; }
  bool Wraps() const { return m_wrap; }

  RulesRead<SlideGridBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const SlideGridBoard& board) const override;
  RulesRead<SlideGridDrag> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const SlideGridDrag& move) const override;
  // The drags that change the board: of the sliding kind every tile that has a gap ahead of it
  // (cell by cell, then right, left, down, up); of the wrapping kind each row turned right and
  // left, then each column down and up.
  std::vector<SlideGridDrag> LegalMovesOf(const SlideGridBoard& board) const override;
  // Refused for a cell off the grid, a direction other than +1 or -1, and (sliding kind) a tile
  // with no gap ahead of it. A dragged gap moves nothing and is not refused.
  RulesOutcome<SlideGridBoard> ApplyTo(const SlideGridBoard& board, const SlideGridDrag& move) const override;
  bool IsSolvedState(const SlideGridBoard& board) const override { return board.IsSolved(m_wrap); }

  // A shortest solution. Drags can be undone by a drag (unless a wrapping grid holds gaps), so
  // one breadth-first search from the solved order serves every start of a grid: its tree is
  // kept and grown as far as each start needs, within `bound` states in all.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;

  // The cells a drag moves, in walk order, or why it is refused (then no cells).
  struct Line {
    std::vector<int32_t> cells;
    std::string refusal;
  };
  Line LineOf(const SlideGridBoard& board, const SlideGridDrag& move) const;

  // The shuffled start dealt from `solved` (the puzzle's authored order): random legal drags drawn
  // from `random`, never ending solved where the grid can be unsolved.
  SlideGridBoard Deal(const SlideGridBoard& solved, Engine::Random& random) const;

 private:
  struct Tree;
  // Calls fn(drag, line) for each drag LegalMovesOf lists, with the cells it moves.
  template <class Fn>
  void ForEachMove(const SlideGridBoard& board, Fn&& fn) const;

  bool m_wrap;
  mutable std::mutex m_treesMutex;
  mutable std::map<std::string, std::unique_ptr<Tree>> m_trees;
};

}  // namespace Orvane::Puzzle
