// The uniform face of a puzzle type's rules: states and moves as JSON, the legal moves, applying a
// move (or refusing it, with why), the solved test, a bounded shortest-solution search, and a
// registry by type name. The puzzle lab and the rules tests drive every type through it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Puzzle {

using RulesJson = nlohmann::ordered_json;

// A state or move read from JSON, or why it could not be.
template <class T>
struct RulesRead {
  std::optional<T> value;
  std::string error;
};

// What a move did: the next state, or (without one) the reason it was refused.
template <class State>
struct RulesOutcome {
  std::optional<State> next;
  std::string refusal;

  static RulesOutcome Refuse(std::string why) { return {std::nullopt, std::move(why)}; }
};

// A search's answer: the moves of a shortest solution (empty when the start is solved), or why
// none was found; `explored` counts the states looked at.
struct RulesSolution {
  bool found = false;
  std::vector<RulesJson> moves;
  size_t explored = 0;
  std::string why;
};

class RulesCore {
 public:
  // The states a search looks at before it gives up.
  static constexpr size_t kDefaultBound = 200000;

  virtual ~RulesCore() = default;
  virtual std::string TypeName() const = 0;

  // Each reads JSON into the type's own form and writes it back in its canonical JSON (so two
  // equal states give equal text); a state or move that does not fit gives the error.
  virtual RulesRead<RulesJson> ReadState(const RulesJson& state) const = 0;
  virtual RulesRead<RulesJson> ReadMove(const RulesJson& move) const = 0;
  // The arguments below are canonical states and moves, as ReadState and ReadMove give them.
  virtual std::vector<RulesJson> LegalMoves(const RulesJson& state) const = 0;
  virtual RulesOutcome<RulesJson> Apply(const RulesJson& state, const RulesJson& move) const = 0;
  virtual bool IsSolved(const RulesJson& state) const = 0;
  // Whether some moves hold a part the game picks, so that one reachable solution does not yet
  // show the puzzle can always be finished (see IsNeverStuck).
  virtual bool HasChance() const { return false; }

  // A shortest solution by breadth-first search over LegalMoves and Apply, looking at `bound`
  // states at most. A type whose states are too many for that search gives a solver of its own.
  virtual RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const;
  // Whether a solution stays reachable whatever the game picks: from every state the moves can
  // reach from `state`, some moves still lead to a solved one (nothing the game picks leaves the
  // player stuck). Found over the states reachable within `bound`; false when there are more.
  bool IsNeverStuck(const RulesJson& state, size_t bound = kDefaultBound) const;
};

// A rules core over the type's own State and Move: it only says how they read, write and play.
template <class State, class Move>
class TypedRulesCore : public RulesCore {
 public:
  virtual RulesRead<State> StateFromJson(const RulesJson& json) const = 0;
  virtual RulesJson StateToJson(const State& state) const = 0;
  virtual RulesRead<Move> MoveFromJson(const RulesJson& json) const = 0;
  virtual RulesJson MoveToJson(const Move& move) const = 0;
  virtual std::vector<Move> LegalMovesOf(const State& state) const = 0;
  virtual RulesOutcome<State> ApplyTo(const State& state, const Move& move) const = 0;
  virtual bool IsSolvedState(const State& state) const = 0;

  RulesRead<RulesJson> ReadState(const RulesJson& json) const override {
    RulesRead<State> s = ReadOwnState(json);
    if (!s.value) return {std::nullopt, s.error};
    return {StateToJson(*s.value), {}};
  }
  RulesRead<RulesJson> ReadMove(const RulesJson& json) const override {
    RulesRead<Move> m = ReadOwnMove(json);
    if (!m.value) return {std::nullopt, m.error};
    return {MoveToJson(*m.value), {}};
  }
  std::vector<RulesJson> LegalMoves(const RulesJson& json) const override {
    std::vector<RulesJson> moves;
    if (RulesRead<State> s = ReadOwnState(json); s.value)
      for (const Move& m : LegalMovesOf(*s.value)) moves.push_back(MoveToJson(m));
    return moves;
  }
  RulesOutcome<RulesJson> Apply(const RulesJson& state, const RulesJson& move) const override {
    RulesRead<State> s = ReadOwnState(state);
    if (!s.value) return RulesOutcome<RulesJson>::Refuse(s.error);
    RulesRead<Move> m = ReadOwnMove(move);
    if (!m.value) return RulesOutcome<RulesJson>::Refuse(m.error);
    RulesOutcome<State> out = ApplyTo(*s.value, *m.value);
    if (!out.next) return RulesOutcome<RulesJson>::Refuse(out.refusal);
    return {StateToJson(*out.next), {}};
  }
  bool IsSolved(const RulesJson& json) const override {
    RulesRead<State> s = ReadOwnState(json);
    return s.value && IsSolvedState(*s.value);
  }

 private:
  // A reader that meets a value of another JSON type than it asks for (nlohmann throws then) refuses
  // the input like any other it cannot read, rather than throwing out of the lab or the game.
  RulesRead<State> ReadOwnState(const RulesJson& json) const {
    try {
      return StateFromJson(json);
    } catch (const nlohmann::json::exception& e) {
      return {std::nullopt, std::string("a value of the wrong kind: ") + e.what()};
    }
  }
  RulesRead<Move> ReadOwnMove(const RulesJson& json) const {
    try {
      return MoveFromJson(json);
    } catch (const nlohmann::json::exception& e) {
      return {std::nullopt, std::string("a value of the wrong kind: ") + e.what()};
    }
  }
};

// The rules cores by type name. The shared registry holds every type the game has.
class RulesRegistry {
 public:
  // Replaces a core of the same name.
  void Add(std::unique_ptr<RulesCore> core);
  // Null for a name no core has.
  const RulesCore* Find(const std::string& typeName) const;
  // The type names, sorted.
  std::vector<std::string> Names() const;

  // Every rules core of the game.
  static const RulesRegistry& Game();

 private:
  std::map<std::string, std::unique_ptr<RulesCore>> m_cores;
};

}  // namespace Orvane::Puzzle
