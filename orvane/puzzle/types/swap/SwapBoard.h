// The rules of the swap puzzles as plain data: pieces standing on as many places, place p being
// where piece p stands as authored; a swap exchanges the places of two pieces. Two goals:
//  - Places: each piece has the places where it counts as right (none listed: right anywhere);
//    solved when every piece stands right.
//  - Ring: the places go round a ring in number order; solved when, reading round the ring from
//    the place of piece 0, the pieces follow the authored order (the ring may stand turned as a whole).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace Orvane::Puzzle {

class SwapBoard {
 public:
  enum class Goal { Places, Ring };

  Goal m_goal = Goal::Places;
  // Places: each piece's right places, by piece.
  std::vector<std::vector<int32_t>> m_correct;
  // Ring: the pieces in the order they must follow round the ring, piece 0 first.
  std::vector<int32_t> m_order;
  // The place each piece stands on, by piece.
  std::vector<int32_t> m_places;

  // Boards whose pieces stand on their own places.
  static SwapBoard WithPlaces(std::vector<std::vector<int32_t>> correct);
  static SwapBoard WithRing(std::vector<int32_t> order);

  // Why this is no board, or empty: at least one piece; the places a permutation of 0 .. n-1; for
  // Places, every right place one of them and some arrangement putting every piece right at once;
  // for Ring, the order a permutation of the pieces that begins with piece 0.
  std::string Problem() const;

  int32_t Size() const { return static_cast<int32_t>(m_places.size()); }
  // The piece standing on `place`; -1 for none.
  int32_t PieceOn(int32_t place) const;
  // Places: the piece stands on one of its right places (or has none listed).
  bool PieceIsRight(int32_t piece) const;
  bool IsSolved() const;
  // Pieces `a` and `b` (both on the board) change places.
  void Swap(int32_t a, int32_t b);
  // Whether some arrangement of the pieces leaves the board unsolved.
  bool CanBeUnsolved() const;

  // The ring test on `places` (each piece's place): from the place of piece 0, each next place
  // round the ring holds the next piece of `order`; order[0] is not compared (it is piece 0).
  static bool RingFollows(const std::vector<int32_t>& places, const std::vector<int32_t>& order);
};

// The shuffle of a start: for each piece i in turn, i swaps with a piece j drawn uniformly from all
// of them (i itself included) by a generator of its own seeded from `random`, once per draw. Swaps
// reach every arrangement, so any deal of a solvable board is solvable. A deal that comes out
// solved is shuffled again (and, should that keep happening, has one swap that unsolves it), so
// a board that can stand unsolved is never dealt solved.
SwapBoard DealSwapStart(SwapBoard board, Engine::Random& random);

}  // namespace Orvane::Puzzle
