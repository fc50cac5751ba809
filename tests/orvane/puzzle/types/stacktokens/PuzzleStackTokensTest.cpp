// The stack tokens component through real pointer routing: only a stack's top token is picked up,
// it follows the finger and glides onto the nearest stack with room (a full one skipped), a stack
// authored empty piles its tokens at its own place, tokens count once they rest at their level,
// grabs wait while play is blocked or a token still glides, two fingers carry two tokens, and a
// start the rules refuse leaves the puzzle inert with an error line.
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "orvane/puzzle/types/stacktokens/StackTokenUnit.h"
#include "orvane/puzzle/types/stacktokens/TokenStack.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::PuzzleStackTokens;
using Orvane::Puzzle::StackTokenUnit;
using Orvane::Puzzle::TokenStack;

namespace {

// A board at the canvas centre with three stacks along y = -200: A (-400) with room 3 holding t0
// under t1, B (0) with room 2 holding t2, and C (400) with room 2, authored empty. Tokens are
// 240 x 100 and children of the board, like the stacks. t0 is right at the bottom of A (its list
// names only A), t1 at the bottom of B, t2 on top of B.
struct Stacks : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleStackTokens>();
    stacks[0] = Stack("A", -400, 3);
    stacks[1] = Stack("B", 0, 2);
    stacks[2] = Stack("C", 400, 2);
    t[0] = Token("t0", {-400, -150}, {0});
    t[1] = Token("t1", {-400, -50}, {-1, 0});
    t[2] = Token("t2", {0, -150}, {-1, 1});
    stacks[0]->m_units = {t[1], t[0]};
    stacks[1]->m_units = {t[2]};
    Layout();
  }
  TokenStack* Stack(const std::string& name, float x, int32_t room) {
    SceneObject* o = Box(board, name, {x, -200}, {240, 20}, false);
    auto* stack = o->AddComponent<TokenStack>();
    stack->m_maxUnit = room;
    return stack;
  }
  StackTokenUnit* Token(const std::string& name, Vec2 at, std::vector<int32_t> levels) {
    auto* unit = Box(board, name, at, {240, 100})->AddComponent<StackTokenUnit>();
    unit->m_correctIndexesInStack = std::move(levels);
    return unit;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  // A drag from the token's centre by `by`, released there.
  void DragBy(StackTokenUnit* u, Vec2 by) {
    const Vec2 from = At(u);
    Down(from);
    MoveTo(from + by * 0.5f);
    MoveTo(from + by);
    Up(from + by);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(1.0f / 60);
    Layout();
  }
  static Vec2 At(const StackTokenUnit* u) { return u->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
  std::vector<int32_t> On(int stack) const { return puzzle->Board().m_stacks[static_cast<size_t>(stack)].m_tokens; }

  SceneObject* board = nullptr;
  PuzzleStackTokens* puzzle = nullptr;
  TokenStack* stacks[3] = {};
  StackTokenUnit* t[3] = {};
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

#define EXPECT_AT(unit, ex, ey)              \
  do {                                       \
    const Vec2 at_ = At(unit);               \
    EXPECT_NEAR(at_.x, (ex), 0.01f);         \
    EXPECT_NEAR(at_.y, (ey), 0.01f);         \
  } while (0)

}  // namespace

TEST_F(Stacks, OnlyTheTopTokenIsPickedUpAndItFollowsTheFingerOffItsStack) {
  Start();
  EXPECT_FALSE(puzzle->IsInert());
  EXPECT_TRUE(t[1]->IsPeek());
  EXPECT_FALSE(t[0]->IsPeek());
  EXPECT_EQ(stacks[0]->IndexInStack(*t[1]), 1);
  // Under t1: the drag does nothing.
  DragBy(t[0], {800, 0});
  Frames(12);
  EXPECT_AT(t[0], -400, -150);
  EXPECT_EQ(On(0), (std::vector<int32_t>{0, 1}));

  // The top one follows the finger, grabbed 20 units right of its centre, and is off its stack.
  Down({-380, -50});
  MoveTo({-200, 100});
  EXPECT_AT(t[1], -220, 100);
  EXPECT_TRUE(t[1]->IsMoving());
  EXPECT_EQ(t[1]->CurStack(), nullptr);
  EXPECT_EQ(puzzle->GetStackIndex(*t[1]), -1);
  EXPECT_EQ(On(0), (std::vector<int32_t>{0}));
  EXPECT_TRUE(t[0]->IsPeek());
  Up({-200, 100});
}

TEST_F(Stacks, ALetGoTokenGlidesOntoTheNearestStackWithRoomAndAFullOneIsSkipped) {
  Start();
  // Let go above B: it lands on B's level 1, one token height over t2, after a short glide.
  DragBy(t[1], {420, 300});
  EXPECT_EQ(t[1]->CurStack(), stacks[1]);
  EXPECT_TRUE(t[1]->IsMoving());
  Frames(12);
  EXPECT_FALSE(t[1]->IsMoving());
  EXPECT_AT(t[1], 0, -50);
  EXPECT_EQ(On(1), (std::vector<int32_t>{2, 1}));
  EXPECT_FALSE(stacks[1]->CanStack());

  // B is full now: t0 let go right on it goes to C, the nearer of the two with room.
  DragBy(t[0], {420, 0});
  Frames(12);
  EXPECT_EQ(t[0]->CurStack(), stacks[2]);
  EXPECT_TRUE(On(0).empty());
}

TEST_F(Stacks, AStackAuthoredWithoutTokensPilesThemAtItsOwnPlace) {
  Start();
  EXPECT_FLOAT_EQ(stacks[2]->UnitHeight(), 0.0f);
  DragBy(t[1], {800, -100});
  Frames(12);
  DragBy(t[2], {400, 0});
  Frames(12);
  EXPECT_EQ(On(2), (std::vector<int32_t>{1, 2}));
  // Both at C's own position, one over the other.
  EXPECT_AT(t[1], 400, -200);
  EXPECT_AT(t[2], 400, -200);
  // The stacks with tokens put their levels one token height apart from their bottom token.
  EXPECT_FLOAT_EQ(stacks[0]->UnitHeight(), 100.0f);
  EXPECT_NEAR(stacks[0]->LevelPosition(2).y, 50.0f, 0.01f);
}

TEST_F(Stacks, TokensCountOnceTheyRestAtTheirLevelForTheirStack) {
  Start();
  EXPECT_TRUE(t[0]->HasSolved());   // at the bottom of A
  EXPECT_FALSE(t[1]->HasSolved());  // right only at the bottom of B
  EXPECT_FALSE(t[2]->HasSolved());  // right only on level 1 of B
  DragBy(t[1], {800, 0});           // onto C
  Frames(12);
  DragBy(t[2], {-400, 200});        // onto A, over t0
  Frames(12);
  DragBy(t[1], {-400, 0});          // onto B, now empty
  Frames(12);
  EXPECT_TRUE(t[1]->HasSolved());
  DragBy(t[2], {400, 0});           // onto B, over t1
  EXPECT_FALSE(t[2]->HasSolved());  // still gliding
  Frames(12);
  for (StackTokenUnit* u : t) EXPECT_TRUE(u->HasSolved()) << u->GetSceneObject()->GetName();
  EXPECT_TRUE(puzzle->Board().IsSolved());

  // t0's list names no level for C (it is shorter than the stacks): there it is simply not right.
  DragBy(t[2], {400, 0});
  Frames(12);
  DragBy(t[1], {400, 0});
  Frames(12);
  DragBy(t[0], {800, 0});
  Frames(12);
  EXPECT_EQ(t[0]->CurStack(), stacks[1]);
  EXPECT_FALSE(t[0]->HasSolved());
}

TEST_F(Stacks, AGrabWaitsWhilePlayIsBlockedOrATokenStillGlidesButACarriedTokenAlwaysLands) {
  Start();
  puzzleable.canPlay = false;
  DragBy(t[1], {800, 0});
  Frames(12);
  EXPECT_AT(t[1], -400, -50);
  EXPECT_EQ(On(0), (std::vector<int32_t>{0, 1}));

  // Play stops while t1 is carried: it is still laid on a stack.
  puzzleable.canPlay = true;
  Down(At(t[1]));
  MoveTo({300, -50});
  MoveTo({400, -50});
  puzzleable.canPlay = false;
  Up({400, -50});
  Frames(12);
  EXPECT_EQ(t[1]->CurStack(), stacks[2]);
  EXPECT_AT(t[1], 400, -200);

  // While t0 glides onto C, t2 is not taken; once t0 rests it is.
  puzzleable.canPlay = true;
  DragBy(t[0], {800, 0});
  ASSERT_TRUE(t[0]->IsMoving());
  DragBy(t[2], {-400, 0});
  EXPECT_AT(t[2], 0, -150);
  EXPECT_EQ(t[2]->CurStack(), stacks[1]);
  Frames(12);
  DragBy(t[2], {-400, 0});
  Frames(12);
  EXPECT_EQ(t[2]->CurStack(), stacks[0]);
}

TEST_F(Stacks, TwoFingersCarryTwoTokensAtOnce) {
  Start();
  Down(At(t[1]), 0);
  Down(At(t[2]), 1);
  MoveTo({-100, 150}, 0);
  MoveTo({420, 150}, 1);
  EXPECT_AT(t[1], -100, 150);
  EXPECT_AT(t[2], 420, 150);
  EXPECT_EQ(On(0), (std::vector<int32_t>{0}));
  EXPECT_TRUE(On(1).empty());
  Up({420, 150}, 1);
  Up({-100, 150}, 0);
  Frames(12);
  EXPECT_EQ(On(2), (std::vector<int32_t>{2}));
  EXPECT_EQ(On(1), (std::vector<int32_t>{1}));
  EXPECT_AT(t[1], 0, -150);
}

TEST_F(Stacks, AForcedSolveCountsEveryTokenRightWhereItLies) {
  Start();
  puzzleable.canPlay = false;  // a solved record
  for (StackTokenUnit* u : t) u->ForceSolve();
  for (StackTokenUnit* u : t) EXPECT_TRUE(u->HasSolved());
  EXPECT_TRUE(puzzle->Board().IsSolved());
  EXPECT_AT(t[1], -400, -50);
  DragBy(t[1], {800, 0});
  EXPECT_AT(t[1], -400, -50);
}

struct StartFault {
  const char* what;
  void (*spoil)(Stacks&);
  const char* why;
};

class StartFaults : public Stacks, public ::testing::WithParamInterface<StartFault> {};

TEST_P(StartFaults, LeaveThePuzzleInertWithAnErrorLine) {
  GetParam().spoil(*this);
  Engine::LogCapture log;
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, GetParam().why)) << (log.Lines().empty() ? "" : log.Lines().back().text);
  DragBy(t[2], {400, 0});
  Frames(12);
  EXPECT_AT(t[2], 0, -150);
  EXPECT_FALSE(t[2]->HasSolved());
  // A skip still counts them right.
  for (StackTokenUnit* u : t) u->ForceSolve();
  EXPECT_TRUE(t[2]->HasSolved());
}

INSTANTIATE_TEST_SUITE_P(
    StackTokens, StartFaults,
    ::testing::Values(
        StartFault{"more tokens than room",
                   [](Stacks& s) {
                     s.stacks[1]->m_units = {s.t[2], s.t[1]};
                     s.stacks[0]->m_units = {s.t[0]};
                     s.stacks[1]->m_maxUnit = 1;
                   },
                   "more than its room of 1"},
        StartFault{"a room of 0", [](Stacks& s) { s.stacks[2]->m_maxUnit = 0; }, "1 or more"},
        StartFault{"a token in two stacks", [](Stacks& s) { s.stacks[2]->m_units = {s.t[0]}; },
                   "listed in the m_units of both"},
        StartFault{"a token in no stack", [](Stacks& s) { s.stacks[1]->m_units.clear(); }, "t2 is in no active stack"},
        StartFault{"an entry naming no token", [](Stacks& s) { s.stacks[2]->m_units = {nullptr}; },
                   "m_units entry 0 names no"},
        StartFault{"a token on an inactive stack", [](Stacks& s) { s.stacks[1]->GetSceneObject()->SetActive(false); },
                   "t2 is in no active stack"}),
    [](const ::testing::TestParamInfo<StartFault>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });
