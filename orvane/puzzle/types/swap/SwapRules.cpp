// The swap rules cores: reading and writing boards and moves, swapping, and the search.
#include "orvane/puzzle/types/swap/SwapRules.h"

#include <deque>
#include <limits>
#include <map>
#include <string>

namespace Orvane::Puzzle {

namespace {

using Outcome = RulesOutcome<SwapBoard>;

// A plain cast could turn 4294967296 into 0, a number that boards do have. As -1 it is refused
// later, by Problem for a state or by ApplyTo for a move.
int32_t Clamp(int64_t x) {
  // Far outside any board; the range checks name it.
  return x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ? -1
                                                                                              : static_cast<int32_t>(x);
}

// Appends to `out` without clearing it, and on failure leaves there what was read so far, so
// callers drop the list when this returns false.
bool ReadInts(const RulesJson& list, const std::string& what, std::vector<int32_t>& out, std::string& error) {
  if (!list.is_array()) {
    error = what + " must be a list of whole numbers, found " + list.dump();
    return false;
  }
  for (const RulesJson& v : list) {
    if (!v.is_number_integer()) {
      error = what + " holds " + v.dump() + ", not a whole number";
      return false;
    }
    out.push_back(Clamp(v.get<int64_t>()));
  }
  return true;
}

}  // namespace

// Shape is checked first, then the board is built on its own places, then "places" replaces those
// if given. Ranges and solvability are left to Problem at the end, so a value is returned only for
// a board that the other methods can index without checks.
RulesRead<SwapBoard> SwapRules::StateFromJson(const RulesJson& json) const {
  const bool ring = m_goal == SwapBoard::Goal::Ring;
  const char* goalKey = ring ? "order" : "correct";
  if (!json.is_object() || !json.contains(goalKey))
    return {std::nullopt, std::string("a ") + TypeName() + " state must be an object with \"" + goalKey +
                              "\" (and \"places\")"};
  std::string error;
  SwapBoard board;
  if (ring) {
    std::vector<int32_t> order;
    if (!ReadInts(json[goalKey], "\"order\"", order, error)) return {std::nullopt, error};
    board = SwapBoard::WithRing(std::move(order));
  } else {
    if (!json[goalKey].is_array()) return {std::nullopt, "\"correct\" must be a list of lists of places"};
    std::vector<std::vector<int32_t>> correct;
    for (const RulesJson& right : json[goalKey]) {
      correct.emplace_back();
      if (!ReadInts(right, "\"correct\" of piece " + std::to_string(correct.size() - 1), correct.back(), error))
        return {std::nullopt, error};
    }
    board = SwapBoard::WithPlaces(std::move(correct));
  }
  if (json.contains("places")) {
    // The factory has already filled in the pieces' own places and ReadInts appends; without this,
    // four pieces would end up with eight places.
    board.m_places.clear();
    if (!ReadInts(json["places"], "\"places\"", board.m_places, error)) return {std::nullopt, error};
  }
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  return {std::move(board), {}};
}

RulesJson SwapRules::StateToJson(const SwapBoard& board) const {
  RulesJson state;
  if (m_goal == SwapBoard::Goal::Ring) {
    state["order"] = board.m_order;
  } else {
    // Started as a list so that a board without pieces still writes [] and not null.
    state["correct"] = RulesJson::array();
    for (const std::vector<int32_t>& right : board.m_correct) state["correct"].push_back(right);
  }
  state["places"] = board.m_places;
  return state;
}

RulesRead<SwapMove> SwapRules::MoveFromJson(const RulesJson& json) const {
  // For anything but an object this is end(), and the test for it comes first below, so the
  // iterator is not read through unless "swap" was found.
  const auto swap = json.is_object() ? json.find("swap") : json.end();
  if (swap == json.end() || !swap->is_array() || swap->size() != 2 || !(*swap)[0].is_number_integer() ||
      !(*swap)[1].is_number_integer())
    return {std::nullopt, "a swap move must be {\"swap\": [piece, piece]}, found " + json.dump()};
  const int32_t a = Clamp((*swap)[0].get<int64_t>()), b = Clamp((*swap)[1].get<int64_t>());
  // Put lower first, the form LegalMovesOf gives: [2, 0] becomes {0, 2}. Two equal numbers pass
  // here and are refused by ApplyTo.
  return {SwapMove{std::min(a, b), std::max(a, b)}, {}};
}

RulesJson SwapRules::MoveToJson(const SwapMove& move) const { return {{"swap", {move.m_a, move.m_b}}}; }

std::vector<SwapMove> SwapRules::LegalMovesOf(const SwapBoard& board) const {
  std::vector<SwapMove> moves;
  if (board.IsSolved()) return moves;
  // Gives n(n - 1) / 2 moves, 6 for four pieces, in a fixed order that also settles which of
  // several shortest solutions Solve finds.
  for (int32_t a = 0; a < board.Size(); ++a)
    for (int32_t b = a + 1; b < board.Size(); ++b) moves.push_back({a, b});
  return moves;
}

RulesOutcome<SwapBoard> SwapRules::ApplyTo(const SwapBoard& board, const SwapMove& move) const {
  // Must come before the swap, because SwapBoard::Swap indexes without checking. The board passed
  // in is left as it was; the result is a changed copy.
  for (int32_t piece : {move.m_a, move.m_b})
    if (piece < 0 || piece >= board.Size())
      return Outcome::Refuse("there is no piece " + std::to_string(piece) + " among " + std::to_string(board.Size()));
  if (move.m_a == move.m_b) return Outcome::Refuse("piece " + std::to_string(move.m_a) + " cannot swap with itself");
  if (board.IsSolved()) return Outcome::Refuse("the puzzle is solved: no more swaps");
  SwapBoard next = board;
  next.Swap(move.m_a, move.m_b);
  return {std::move(next), {}};
}

RulesSolution SwapRules::Solve(const RulesJson& state, size_t bound) const {
  RulesSolution solution;
  const RulesRead<SwapBoard> start = StateFromJson(state);
  if (!start.value) {
    solution.why = start.error;
    return solution;
  }
  // Each arrangement seen: the one it was reached from and the swap that did it.
  struct Seen {
    std::vector<int32_t> parent;
    SwapMove move;
  };
  // Keyed by the places alone, as the goal stays the same throughout the search. There can be n!
  // arrangements, 24 for four pieces, which is why `bound` matters.
  std::map<std::vector<int32_t>, Seen> seen;
  std::deque<std::vector<int32_t>> frontier{start.value->m_places};
  // The start has no parent; the walk back stops on reaching it, so its empty entry is not used.
  seen.emplace(start.value->m_places, Seen{});
  SwapBoard board = *start.value;
  while (!frontier.empty()) {
    board.m_places = std::move(frontier.front());
    frontier.pop_front();
    ++solution.explored;
    // Arrangements leave the queue in order of their distance from the start, so the first solved
    // one is reached by the fewest swaps.
    if (board.IsSolved()) {
      for (std::vector<int32_t> at = board.m_places; at != start.value->m_places;) {
        const Seen& step = seen.at(at);
        // The walk goes from the solved arrangement back to the start, so each move is put in
        // front to leave them in playing order. A start that is already solved gives no moves.
        solution.moves.insert(solution.moves.begin(), MoveToJson(step.move));
        at = step.parent;
      }
      solution.found = true;
      return solution;
    }
    // Tested after the solve check, so the last arrangement allowed by the bound can still be the
    // solution. Even a bound of 0 looks at the start.
    if (solution.explored >= bound) {
      solution.why = "no solution within " + std::to_string(bound) + " states";
      return solution;
    }
    for (const SwapMove& move : LegalMovesOf(board)) {
      std::vector<int32_t> next = board.m_places;
      std::swap(next[static_cast<size_t>(move.m_a)], next[static_cast<size_t>(move.m_b)]);
      // An arrangement seen before keeps its first parent, which lies on a shortest path, and is
      // not queued again. The map takes a copy, so `next` can still be moved into the queue.
      if (seen.emplace(next, Seen{board.m_places, move}).second) frontier.push_back(std::move(next));
    }
  }
  solution.why = "no solution: every one of the " + std::to_string(solution.explored) + " reachable states is unsolved";
  return solution;
}

}  // namespace Orvane::Puzzle
