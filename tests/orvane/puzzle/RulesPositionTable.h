// A table of positions run through a rules core: each row a state and a move (or none), whether
// the move is refused, and whether the state after it is solved. Shared by the rules tests.
#pragma once

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "orvane/puzzle/RulesCore.h"

namespace Orvane::Puzzle {

inline RulesJson J(const char* text) { return RulesJson::parse(text); }

struct Position {
  const char* name;
  const char* state;
  const char* move;      // null: no move, only the state's own flags
  bool refused;
  bool solvedAfter;      // the state after the move (or the state itself)
};

// `sampled`: the type's legal moves are a sample of continuous ones (a handle's stops), so a move
// that applies need not be among them; a refused one still must not be.
inline void ExpectPositions(const RulesCore& core, const std::vector<Position>& table, bool sampled = false) {
  for (const Position& p : table) {
    SCOPED_TRACE(p.name);
    RulesRead<RulesJson> state = core.ReadState(J(p.state));
    ASSERT_TRUE(state.value) << state.error;
    if (!p.move) {
      EXPECT_EQ(core.IsSolved(*state.value), p.solvedAfter);
      continue;
    }
    RulesRead<RulesJson> move = core.ReadMove(J(p.move));
    ASSERT_TRUE(move.value) << move.error;
    const RulesOutcome<RulesJson> out = core.Apply(*state.value, *move.value);
    EXPECT_EQ(!out.next, p.refused) << out.refusal;
    EXPECT_EQ(out.next.has_value(), out.refusal.empty());
    if (out.next) {
      EXPECT_EQ(core.IsSolved(*out.next), p.solvedAfter);
    }
    // A refused move is not among the legal ones; of a countable type, every other one is.
    const std::vector<RulesJson> legal = core.LegalMoves(*state.value);
    const bool listed = std::find(legal.begin(), legal.end(), *move.value) != legal.end();
    if (p.refused || !sampled) {
      EXPECT_EQ(listed, !p.refused);
    }
  }
}

// A state or move that does not read, and a piece of the reason it gives.
struct BadInput {
  const char* json;
  bool isMove;
  const char* reason;
};

inline void ExpectBadInput(const RulesCore& core, const std::vector<BadInput>& table) {
  for (const BadInput& b : table) {
    SCOPED_TRACE(b.json);
    const RulesRead<RulesJson> read = b.isMove ? core.ReadMove(J(b.json)) : core.ReadState(J(b.json));
    EXPECT_FALSE(read.value);
    EXPECT_NE(read.error.find(b.reason), std::string::npos) << read.error;
  }
}

}  // namespace Orvane::Puzzle
