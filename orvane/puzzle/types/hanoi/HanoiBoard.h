// The rules of the weights-on-pegs puzzle as plain data: disks of given weights stacked on pegs,
// a move takes the top disk of one peg to another, never onto a lighter disk; solved when the
// target peg holds every disk. It knows nothing of pictures or drags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class HanoiBoard {
 public:
  struct Move {
    int32_t m_from = 0;
    int32_t m_to = 0;
    bool operator==(const Move&) const = default;
  };

  HanoiBoard() = default;
  // Every disk on the first peg in the order given (heaviest first, as authored); a disk heavier
  // than the one before it is left on no peg, as the first peg refuses it.
  HanoiBoard(std::vector<int32_t> weights, int32_t pegs, int32_t target);

  // Disks by index (their authored order) with their weights; pegs list disk indices bottom to top.
  const std::vector<int32_t>& Weights() const { return m_weights; }
  const std::vector<std::vector<int32_t>>& Pegs() const { return m_pegs; }
  int32_t Target() const { return m_target; }
  int32_t PegCount() const { return static_cast<int32_t>(m_pegs.size()); }
  // The peg holding the disk, or -1 when it stands on none.
  int32_t PegOf(int32_t disk) const;
  // The disk on top of the peg, or -1 when the peg is empty or does not exist.
  int32_t TopOf(int32_t peg) const;
  // Only the top disk of a peg can be lifted.
  bool CanLift(int32_t disk) const;

  // Empty when the move is allowed, otherwise why not.
  std::string RefusalOf(const Move& move) const;
  // Applies an allowed move; false, with nothing changed, when it is refused.
  bool Apply(const Move& move);
  // The target peg holds every disk, in whatever order.
  bool IsSolved() const;

  // Replaces the pegs' contents (a save record, a lab state); false, with an error, when they do
  // not hold each disk once, or a disk lies on a lighter one.
  bool SetPegs(std::vector<std::vector<int32_t>> pegs, std::string& error);

  // The peg nearest to `point` (straight-line distance to each peg's position); on a tie the peg
  // listed first wins. -1 without pegs.
  static int32_t NearestPeg(const std::vector<Engine::Vec2>& pegs, Engine::Vec2 point);

 private:
  std::vector<int32_t> m_weights;
  std::vector<std::vector<int32_t>> m_pegs;
  int32_t m_target = 0;
};

}  // namespace Orvane::Puzzle
