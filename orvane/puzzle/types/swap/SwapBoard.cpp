// The swap board: its checks, its goals and the deal of a shuffled start.
#include "orvane/puzzle/types/swap/SwapBoard.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "orvane/core/MathExtensions.h"

namespace Orvane::Puzzle {

namespace {

// How often a deal that came out solved is shuffled again before one swap unsolves it.
constexpr int kDealPasses = 32;

// The authored standing, piece p on place p: for n = 3 this is {0, 1, 2}.
std::vector<int32_t> OwnPlaces(size_t n) {
  std::vector<int32_t> places(n);
  std::iota(places.begin(), places.end(), 0);
  return places;
}

// Why `list` is not a permutation of 0 .. n-1 (`what` names an entry), or empty.
std::string PermutationProblem(const std::vector<int32_t>& list, const std::string& what) {
  // With as many entries as numbers, being in range and free of repeats is enough to prove that
  // none is missing. {0, 2, 2} stops at its last entry, and an empty list passes.
  std::vector<bool> seen(list.size(), false);
  for (size_t i = 0; i < list.size(); ++i) {
    const int32_t v = list[i];
    if (v < 0 || static_cast<size_t>(v) >= list.size())
      return what + " " + std::to_string(i) + " is " + std::to_string(v) + ", not between 0 and " +
             std::to_string(list.size() - 1);
    if (seen[static_cast<size_t>(v)]) return std::to_string(v) + " is given twice among the " + what + "s";
    seen[static_cast<size_t>(v)] = true;
  }
  return {};
}

// Whether every piece can stand on a right place of its own at once (a matching of pieces to
// places, found by augmenting paths).
bool EveryPieceCanBeRight(const std::vector<std::vector<int32_t>>& correct) {
  // The places must already be in range, since they index `holder` and `visited` directly. With
  // {{0, 1}, {0}} piece 0 first takes place 0, then piece 1 needs it and piece 0 moves on to place
  // 1, so the answer is true. With {{0}, {0}} piece 0 has nowhere else to go, so it is false.
  const size_t n = correct.size();
  std::vector<int32_t> holder(n, -1);  // the piece matched to each place
  const auto rightPlaces = [&](size_t piece) {
    return correct[piece].empty() ? OwnPlaces(n) : correct[piece];
  };
  for (size_t piece = 0; piece < n; ++piece) {
    // Fresh for each new piece. Within one search it keeps the recursion from trying a place
    // twice, and so from circling among holders for ever.
    std::vector<bool> visited(n, false);
    const std::function<bool(size_t)> place = [&](size_t p) -> bool {
      for (int32_t q : rightPlaces(p)) {
        if (visited[static_cast<size_t>(q)]) continue;
        visited[static_cast<size_t>(q)] = true;
        // A held place is taken only once its holder has found another, so a failed search leaves
        // the matching as it was.
        if (holder[static_cast<size_t>(q)] < 0 || place(static_cast<size_t>(holder[static_cast<size_t>(q)]))) {
          holder[static_cast<size_t>(q)] = static_cast<int32_t>(p);
          return true;
        }
      }
      return false;
    };
    if (!place(piece)) return false;
  }
  return true;
}

void ShufflePass(SwapBoard& board, Engine::Random& random) {
  const int32_t n = board.Size();
  for (int32_t i = 0; i < n; ++i) {
    // One draw from `random` for each piece, in piece order; changing the number or order of draws
    // changes the deal a given seed makes.
    Engine::Random draw = Core::MathExtensions::GetRandom(random);
    board.Swap(i, draw.Range(0, n));
  }
}

// One swap that leaves a solved board unsolved; false when the board cannot stand unsolved.
bool UnsolveBySwap(SwapBoard& board) {
  const int32_t n = board.Size();
  if (board.m_goal == SwapBoard::Goal::Ring) {
    // One or two pieces follow any order once the ring may stand turned: places {0, 1} and {1, 0}
    // both pass RingFollows.
    if (n < 3) return false;
    // From piece 0 the next place then holds the piece after next.
    board.Swap(board.m_order[1], board.m_order[2]);
    return true;
  }
  for (int32_t piece = 0; piece < n; ++piece) {
    const std::vector<int32_t>& right = board.m_correct[static_cast<size_t>(piece)];
    // No list means right anywhere, so this piece can't be made wrong. A list that names every
    // place falls through the loop below to the same end.
    if (right.empty()) continue;
    for (int32_t place = 0; place < n; ++place)
      if (std::find(right.begin(), right.end(), place) == right.end()) {
        // On a solved board the piece stands on a listed place, so an unlisted one belongs to
        // another piece and the swap makes this piece wrong.
        board.Swap(piece, board.PieceOn(place));
        return true;
      }
  }
  return false;
}

}  // namespace

SwapBoard SwapBoard::WithPlaces(std::vector<std::vector<int32_t>> correct) {
  SwapBoard board;
  board.m_goal = Goal::Places;
  // The size has to be read before the next line moves the list away. Nothing is checked here;
  // Problem does that.
  board.m_places = OwnPlaces(correct.size());
  board.m_correct = std::move(correct);
  return board;
}

SwapBoard SwapBoard::WithRing(std::vector<int32_t> order) {
  SwapBoard board;
  board.m_goal = Goal::Ring;
  board.m_places = OwnPlaces(order.size());
  board.m_order = std::move(order);
  return board;
}

// The checks build on each other: at least one piece makes m_order[0] and Size() - 1 meaningful,
// and the range checks must come before the matching, which uses the places as indices. The first
// problem found is the one returned.
std::string SwapBoard::Problem() const {
  if (m_places.empty()) return "a swap puzzle needs at least one piece";
  if (std::string p = PermutationProblem(m_places, "place"); !p.empty()) return "the places: " + p;
  if (m_goal == Goal::Ring) {
    if (m_order.size() != m_places.size())
      return std::to_string(m_order.size()) + " pieces in the order for " + std::to_string(m_places.size()) + " pieces";
    if (std::string p = PermutationProblem(m_order, "entry"); !p.empty()) return "the order: " + p;
    if (m_order[0] != 0) return "the order must begin with piece 0, found " + std::to_string(m_order[0]);
    return {};
  }
  if (m_correct.size() != m_places.size())
    return std::to_string(m_correct.size()) + " lists of right places for " + std::to_string(m_places.size()) + " pieces";
  for (size_t piece = 0; piece < m_correct.size(); ++piece)
    for (int32_t place : m_correct[piece])
      if (place < 0 || place >= Size())
        return "piece " + std::to_string(piece) + " has the right place " + std::to_string(place) +
               ", not between 0 and " + std::to_string(Size() - 1);
  if (!EveryPieceCanBeRight(m_correct)) return "no arrangement puts every piece on a right place at once";
  return {};
}

// m_places runs from piece to place, so this searches it backwards: with {2, 0, 1}, place 0 is
// found at index 1, which is piece 1.
int32_t SwapBoard::PieceOn(int32_t place) const {
  const auto it = std::find(m_places.begin(), m_places.end(), place);
  return it == m_places.end() ? -1 : static_cast<int32_t>(it - m_places.begin());
}

bool SwapBoard::PieceIsRight(int32_t piece) const {
  // A piece without an entry in m_correct counts as right. A board from WithRing has no entries at
  // all, so this says nothing about a ring's order.
  if (piece < 0 || piece >= Size() || static_cast<size_t>(piece) >= m_correct.size()) return true;
  const std::vector<int32_t>& right = m_correct[static_cast<size_t>(piece)];
  return right.empty() || std::find(right.begin(), right.end(), m_places[static_cast<size_t>(piece)]) != right.end();
}

bool SwapBoard::IsSolved() const {
  if (m_goal == Goal::Ring) return RingFollows(m_places, m_order);
  for (int32_t piece = 0; piece < Size(); ++piece)
    if (!PieceIsRight(piece)) return false;
  return true;
}

// Neither index is checked, so callers must pass pieces on the board. Exchanging two entries keeps
// m_places a permutation, and a == b changes nothing.
void SwapBoard::Swap(int32_t a, int32_t b) {
  std::swap(m_places[static_cast<size_t>(a)], m_places[static_cast<size_t>(b)]);
}

bool SwapBoard::CanBeUnsolved() const {
  // The swap is tried on a copy, since only the answer is wanted and this board must keep its
  // arrangement.
  SwapBoard probe = *this;
  return UnsolveBySwap(probe);
}

// Places {2, 0, 3, 1} with order {0, 2, 1, 3}: piece 0 stands on place 2, and places 3, 0 and 1
// then hold pieces 2, 1 and 3, so the ring follows. Empty lists or lists of unequal size do not.
bool SwapBoard::RingFollows(const std::vector<int32_t>& places, const std::vector<int32_t>& order) {
  const auto n = static_cast<int32_t>(places.size());
  if (n == 0 || order.size() != places.size()) return false;
  int32_t s = places[0];
  for (int32_t k = 1; k < n; ++k) {
    // After place n - 1 the ring goes on at place 0.
    s = s + 1 == n ? 0 : s + 1;
    const auto on = std::find(places.begin(), places.end(), s);
    if (on == places.end() || static_cast<int32_t>(on - places.begin()) != order[static_cast<size_t>(k)]) return false;
  }
  return true;
}

SwapBoard DealSwapStart(SwapBoard board, Engine::Random& random) {
  ShufflePass(board, random);
  // Counting the pass above, at most kDealPasses passes are made.
  for (int pass = 1; pass < kDealPasses && board.IsSolved(); ++pass) ShufflePass(board, random);
  // The result is not needed: a board that can't stand unsolved, such as a ring of two, is
  // returned solved.
  if (board.IsSolved()) UnsolveBySwap(board);
  return board;
}

}  // namespace Orvane::Puzzle
