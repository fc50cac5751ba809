// Dealing a shuffled start that is solvable by construction: random legal moves played from the
// solved state with the game's seeded generator, so a seed deals the same start every time.
#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/Random.h"
#include "orvane/puzzle/RulesCore.h"

namespace Orvane::Puzzle {

// A generator for dealing one puzzle's start: seeded from the game's generator as it stands,
// without drawing from it, and from the puzzle's id. A shuffled puzzle added to a place so leaves
// what the rest of the game draws (and every replay of it) as it was, and two puzzles do not deal
// alike; the same seed still deals the same start.
Engine::Random DealerFor(Engine::Random game, const std::string& puzzleId);

// Plays `moves` legal moves drawn from `random`, starting at `solved`. Moves the rules refuse are
// drawn again in their place (up to as many again). Where the walk ends solved it goes on, for at
// most `moves` more, until it is not: a start that can be unsolved is never dealt solved. A state
// without legal moves is dealt as it is.
template <class State, class Move>
State DealByLegalMoves(const TypedRulesCore<State, Move>& core, State solved, Engine::Random& random, int moves) {
  State state = std::move(solved);
  int played = 0;
  for (int tries = 0; tries < moves * 4 && (played < moves || (core.IsSolvedState(state) && played < moves * 2));
       ++tries) {
    const std::vector<Move> legal = core.LegalMovesOf(state);
    if (legal.empty()) break;
    RulesOutcome<State> out = core.ApplyTo(state, legal[static_cast<size_t>(random.Range(0, static_cast<int>(legal.size())))]);
    if (!out.next) continue;
    state = std::move(*out.next);
    ++played;
  }
  return state;
}

}  // namespace Orvane::Puzzle
