// The rules cores' shared search and their registry.
#include "orvane/puzzle/RulesCore.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "orvane/puzzle/types/composite/CompositeRules.h"
#include "orvane/puzzle/types/arrange/ArrangeRules.h"
#include "orvane/puzzle/types/clock/RotateClockRules.h"
#include "orvane/puzzle/types/cargear/CarGearRules.h"
#include "orvane/puzzle/types/chaincircle/ChainRules.h"
#include "orvane/puzzle/types/collide/CollideRules.h"
#include "orvane/puzzle/types/dial/ComboRotationRules.h"
#include "orvane/puzzle/types/dial/DialRules.h"
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"
#include "orvane/puzzle/types/gridrolling/GridRollingRules.h"
#include "orvane/puzzle/types/gridboard/GridBoardRules.h"
#include "orvane/puzzle/types/hanoi/HanoiRules.h"
#include "orvane/puzzle/types/laser/LaserRules.h"
#include "orvane/puzzle/types/peg/PegRules.h"
#include "orvane/puzzle/types/safe/SafeRules.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleRules.h"
#include "orvane/puzzle/types/stacktokens/StackTokensRules.h"
#include "orvane/puzzle/types/letters/LetterRules.h"
#include "orvane/puzzle/types/slider/SliderRules.h"
#include "orvane/puzzle/types/swap/SwapRules.h"
#include "orvane/puzzle/types/swiping/SwipingRules.h"
#include "orvane/puzzle/types/slidegrid/SlideGridRules.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeRules.h"
#include "orvane/puzzle/types/tokenshift/LinearMoveRules.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationRules.h"
#include "orvane/puzzle/types/wiretracking/WireRules.h"

namespace Orvane::Puzzle {

// Searches breadth first, so the first solved state it meets is reached by the fewest moves. The
// concrete core supplies LegalMoves, Apply and IsSolved; this code only compares states by their
// dumped text, so a core must give equal states equal text.
RulesSolution RulesCore::Solve(const RulesJson& start, size_t bound) const {
  RulesSolution solution;
  // Each state seen, by its canonical text: the state it was reached from and the move that did it.
  struct Seen {
    std::string parent;
    RulesJson move;
  };
  std::unordered_map<std::string, Seen> seen;
  std::deque<RulesJson> frontier;
  const std::string startKey = start.dump();
  // The start's entry has an empty parent and move. They are never used, as the walk back stops on
  // reaching the start's key.
  seen.emplace(startKey, Seen{});
  frontier.push_back(start);
  while (!frontier.empty()) {
    const RulesJson state = std::move(frontier.front());
    frontier.pop_front();
    ++solution.explored;
    if (IsSolved(state)) {
      // Follows the parents from the solved state to the start and inserts each move at the front,
      // which leaves them in playing order. A start that is already solved gives an empty list
      // with found set.
      for (std::string key = state.dump(); key != startKey;) {
        const Seen& step = seen.at(key);
        solution.moves.insert(solution.moves.begin(), step.move);
        key = step.parent;
      }
      solution.found = true;
      return solution;
    }
    // Tested after IsSolved, so the last state allowed is still examined but not expanded. With a
    // bound of 3 the third state can be the solution; if it isn't, the search gives up there.
    // States waiting in the queue do not count.
    if (solution.explored >= bound) {
      solution.why = "no solution within " + std::to_string(bound) + " states";
      return solution;
    }
    const std::string key = state.dump();
    for (const RulesJson& move : LegalMoves(state)) {
      RulesOutcome<RulesJson> out = Apply(state, move);
      // A core may list a move that Apply then refuses; such a move leads nowhere and is skipped.
      if (!out.next) continue;
      // For a state already seen, emplace keeps the old entry and reports false, so the state is
      // not queued again and its parent remains the one on a shortest way. This is also what ends
      // the search when moves can be undone.
      if (seen.emplace(out.next->dump(), Seen{key, move}).second) frontier.push_back(std::move(*out.next));
    }
  }
  // The queue ran empty below the bound, so this is a proof that no solution exists, unlike the
  // message above.
  solution.why = "no solution: every one of the " + std::to_string(solution.explored) + " reachable states is unsolved";
  return solution;
}

// Works in two passes: the first numbers every reachable state and notes where its moves lead, the
// second works back from the solved ones. False means either that some state can't reach a
// solution or that there were too many states to tell.
bool RulesCore::IsNeverStuck(const RulesJson& start, size_t bound) const {
  // Each reachable state's solved flag and the states its moves lead to.
  std::vector<bool> solved;
  std::vector<std::vector<size_t>> next;
  std::unordered_map<std::string, size_t> index;
  // Serves as both the queue and the numbering: a state's position here is also its position in
  // solved and next, so the three must grow in step.
  std::vector<RulesJson> states{start};
  index.emplace(start.dump(), 0);
  for (size_t at = 0; at < states.size(); ++at) {
    // Counts the states discovered, not those expanded as Solve does. Exactly bound states are
    // allowed; one more ends the check.
    if (states.size() > bound) return false;
    // Copied because the push_back below may move the vector's contents while this state is still
    // in use.
    const RulesJson state = states[at];
    solved.push_back(IsSolved(state));
    next.emplace_back();
    // Play ends at a solved state, so its moves are not followed. Its empty entry in next has been
    // added already, which keeps the positions aligned.
    if (solved.back()) continue;
    for (const RulesJson& move : LegalMoves(state)) {
      RulesOutcome<RulesJson> out = Apply(state, move);
      if (!out.next) continue;
      // The size is the number a new state will get. For a known state emplace ignores it and
      // returns the existing number, so the link is recorded in both cases.
      auto [it, added] = index.emplace(out.next->dump(), states.size());
      if (added) states.push_back(std::move(*out.next));
      next.back().push_back(it->second);
    }
  }
  // Grows the states that can still reach a solved one until nothing more joins.
  std::vector<bool> canSolve = solved;
  // Take 0 leading to 1 and 1 to 2, with 2 solved. The first round adds 1, because 0 was looked at
  // before it; the second adds 0; the third adds nothing and ends the loop. States only ever join,
  // so it must end.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < states.size(); ++i)
      if (!canSolve[i] && std::any_of(next[i].begin(), next[i].end(), [&](size_t n) { return canSolve[n]; }))
        canSolve[i] = grew = true;
  }
  // A dead end, or a loop of states with no way to a solved one, never joins and makes the answer
  // false.
  return std::all_of(canSolve.begin(), canSolve.end(), [](bool b) { return b; });
}

// A null core is ignored, and a second core with the same type name replaces the first.
void RulesRegistry::Add(std::unique_ptr<RulesCore> core) {
  if (core) {
    const std::string name = core->TypeName();
    m_cores[name] = std::move(core);
  }
}

// The registry keeps ownership: the pointer is valid while the registry lives and the entry is not
// replaced. An unknown name gives null.
const RulesCore* RulesRegistry::Find(const std::string& typeName) const {
  auto it = m_cores.find(typeName);
  return it == m_cores.end() ? nullptr : it->second.get();
}

std::vector<std::string> RulesRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, core] : m_cores) names.push_back(name);
  return names;
}

const RulesRegistry& RulesRegistry::Game() {
  // Built on the first call and shared by all later ones; the language guarantees that this
  // happens once, even if several threads arrive together.
  static const RulesRegistry registry = [] {
    RulesRegistry r;
    r.Add(std::make_unique<LaserRules>());
    r.Add(std::make_unique<CompositeRules>());
    r.Add(std::make_unique<DragDropRules>());
    r.Add(std::make_unique<ArrangeRules>());
    r.Add(std::make_unique<LetterRules>());
    r.Add(std::make_unique<SliderRules>());
    r.Add(std::make_unique<TicTacToeRules>());
    r.Add(std::make_unique<HanoiRules>());
    r.Add(std::make_unique<WireRules>());
    r.Add(std::make_unique<StackTokensRules>());
    // Some classes are registered twice with different arguments. Both variants can be found only
    // if TypeName depends on the argument, since Add keeps one core per name.
    r.Add(std::make_unique<CollideRules>(false));
    r.Add(std::make_unique<CollideRules>(true));
    r.Add(std::make_unique<GridRollingRules>());
    r.Add(std::make_unique<PegRules>());
    r.Add(std::make_unique<GridBoardRules>());
    r.Add(std::make_unique<LinearMoveRules>());
    r.Add(std::make_unique<SwapRules>(SwapBoard::Goal::Places));
    r.Add(std::make_unique<SwapRules>(SwapBoard::Goal::Ring));
    r.Add(std::make_unique<SlideGridRules>(false));
    r.Add(std::make_unique<SlideGridRules>(true));
    r.Add(std::make_unique<RotateClockRules>());
    r.Add(std::make_unique<ComboRotationRules>());
    r.Add(std::make_unique<DialRules>());
    r.Add(std::make_unique<SafeRules>());
    r.Add(std::make_unique<CarGearRules>(true));
    r.Add(std::make_unique<CarGearRules>(false));
    r.Add(std::make_unique<ChainRules>());
    r.Add(std::make_unique<SwipingRules>());
    r.Add(std::make_unique<TwoWaysRotationRules>());
    r.Add(std::make_unique<RotatingCircleRules>());
    return r;
  }();
  return registry;
}

}  // namespace Orvane::Puzzle
