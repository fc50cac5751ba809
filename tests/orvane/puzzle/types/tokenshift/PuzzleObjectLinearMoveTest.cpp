// The token-shifting component through real pointer routing: a tapped token slides over 0.4 s with
// the out-quad easing to the first empty place its own lists, a tap while a token slides or the
// puzzle cannot be played is ignored, a token with no empty connected place stays, the solution is
// tested at the tap (solved before the last slide ends), a solved layout or record is solved at
// start, and authoring faults: a connection to a place that does not exist is logged once and left
// out, while a token off the places, two tokens on one place or places that disagree with the
// tokens leave the puzzle inert with its error lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "orvane/puzzle/types/tokenshift/LinearObject.h"
#include "orvane/puzzle/types/tokenshift/LinearPlace.h"
#include "orvane/puzzle/types/tokenshift/PuzzleObjectLinearMove.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::LinearObject;
using Orvane::Puzzle::LinearPlace;
using Orvane::Puzzle::PuzzleObjectLinearMove;

namespace {

constexpr float kFrame = 0.05f;

// A board at the canvas centre with four places: P0 (-400, 0) connected to P1 and then P2, P1
// (0, 200) to P0 and P3, P2 (0, -200) to P0, P3 (400, 200) to P1. Token A (120 x 120) stands on P0
// and belongs on P3; token B stands on P3 and belongs on P2. Places and tokens are children of the
// board, the tokens after the places.
struct LinearMoveRails : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleObjectLinearMove>();
    places[0] = Place("P0", {-400, 0}, {1, 2}, 0);
    places[1] = Place("P1", {0, 200}, {0, 3}, -1);
    places[2] = Place("P2", {0, -200}, {0}, -1);
    places[3] = Place("P3", {400, 200}, {1}, 1);
    a = Token("A", {-400, 0}, 0, 3);
    b = Token("B", {400, 200}, 3, 2);
    Layout();
  }
  LinearPlace* Place(const std::string& name, Vec2 at, std::vector<int32_t> next, int32_t holds) {
    auto* place = Box(board, name, at, {160, 160}, false)->AddComponent<LinearPlace>();
    place->m_nextUnitIndex = std::move(next);
    place->m_indexObject = holds;
    return place;
  }
  LinearObject* Token(const std::string& name, Vec2 at, int32_t in, int32_t correct) {
    auto* token = Box(board, name, at, {120, 120})->AddComponent<LinearObject>();
    token->m_inPlace = in;
    token->m_correct = correct;
    return token;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) puzzle->UpdateVariant(kFrame);
    Layout();
  }
  void TapOn(const LinearObject* token) { Tap(At(token)); }
  static Vec2 At(const LinearObject* token) { return token->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
  std::vector<int32_t> Holders() const {
    std::vector<int32_t> out;
    for (const LinearPlace* place : places) out.push_back(place->m_indexObject);
    return out;
  }

  SceneObject* board = nullptr;
  PuzzleObjectLinearMove* puzzle = nullptr;
  LinearPlace* places[4] = {};
  LinearObject* a = nullptr;
  LinearObject* b = nullptr;
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
  Engine::LogCapture log;
};

#define EXPECT_AT(token, ex, ey)     \
  do {                               \
    const Vec2 at_ = At(token);      \
    EXPECT_NEAR(at_.x, (ex), 0.01f); \
    EXPECT_NEAR(at_.y, (ey), 0.01f); \
  } while (0)

}  // namespace

TEST_F(LinearMoveRails, ATappedTokenSlidesToTheFirstListedEmptyPlaceWithAnOutQuadEasing) {
  Start();
  EXPECT_FALSE(puzzle->IsInert());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_EQ(a->Index(), 0);
  EXPECT_EQ(b->Index(), 1);
  // P1 and P2 are both empty: A goes to P1, listed first. The places and the token take the move
  // at the tap; the picture follows.
  TapOn(a);
  EXPECT_EQ(a->m_inPlace, 1);
  EXPECT_EQ(Holders(), (std::vector<int32_t>{-1, 0, -1, 1}));
  EXPECT_TRUE(puzzle->IsAnimating());
  EXPECT_AT(a, -400, 0);
  // The slide begins with the next frame; half its time gone, the out-quad curve has covered three
  // quarters of the way.
  Frames(5);
  EXPECT_AT(a, -100, 150);
  EXPECT_TRUE(puzzle->IsAnimating());
  Frames(5);
  EXPECT_AT(a, 0, 200);
  EXPECT_FALSE(puzzle->IsAnimating());
  EXPECT_FALSE(a->IsMoving());
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(LinearMoveRails, ATapWhileATokenSlidesOrThePuzzleCannotBePlayedIsIgnored) {
  Start();
  TapOn(a);
  Frames(3);
  // Tapped again mid-slide (P0 behind it is free by now) it does not turn round.
  TapOn(a);
  EXPECT_EQ(a->m_inPlace, 1);
  Frames(7);
  EXPECT_AT(a, 0, 200);
  // Settled on P1 with P0 free, listed first: it goes back, but not while play is blocked.
  puzzleable.canPlay = false;
  TapOn(a);
  Frames(10);
  EXPECT_AT(a, 0, 200);
  EXPECT_EQ(Holders(), (std::vector<int32_t>{-1, 0, -1, 1}));
  puzzleable.canPlay = true;
  TapOn(a);
  EXPECT_EQ(a->m_inPlace, 0);
}

TEST_F(LinearMoveRails, ATapDuringAnotherTokensSlideIsIgnored) {
  Start();
  // A to P1 first, back to P0, then B (on P3, connected to P1 only) can move once P1 is free.
  TapOn(a);
  Frames(10);
  TapOn(a);
  Frames(3);
  EXPECT_TRUE(puzzle->IsAnimating());
  TapOn(b);
  EXPECT_EQ(b->m_inPlace, 3);
  Frames(7);
  EXPECT_FALSE(puzzle->IsAnimating());
  TapOn(b);
  EXPECT_EQ(b->m_inPlace, 1);
  EXPECT_EQ(Holders(), (std::vector<int32_t>{0, 1, -1, -1}));
}

TEST_F(LinearMoveRails, ATokenWithNoEmptyConnectedPlaceStays) {
  Start();
  // B on P3 lists only P1; with A moved there nothing is free for B.
  TapOn(a);
  Frames(10);
  TapOn(b);
  EXPECT_FALSE(puzzle->IsAnimating());
  EXPECT_FALSE(b->IsMoving());
  EXPECT_EQ(b->m_inPlace, 3);
  Frames(8);
  EXPECT_AT(b, 400, 200);
}

TEST_F(LinearMoveRails, TheSolutionIsTestedAtTheTapBeforeTheLastSlideEnds) {
  // A belongs on P1 and B on P3: one tap on A solves it.
  a->m_correct = 1;
  b->m_correct = 3;
  Start();
  EXPECT_FALSE(puzzle->HasSolved());
  TapOn(a);
  EXPECT_TRUE(puzzle->IsAnimating());
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_AT(a, -400, 0);
  Frames(10);
  EXPECT_AT(a, 0, 200);
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(LinearMoveRails, AnAuthoredLayoutThatIsAlreadySolvedIsSolvedAtStart) {
  a->m_correct = 0;
  b->m_correct = 3;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(LinearMoveRails, ASolvedRecordShowsTheTokensOnTheirPlacesAndForceSolveMovesNothing) {
  // A skip marks it solved where the tokens stand.
  Start();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_AT(a, -400, 0);
  EXPECT_EQ(a->m_inPlace, 0);
  // Rebuilt from a solved record, each token stands where it belongs.
  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_AT(a, 400, 200);
  EXPECT_AT(b, 0, -200);
  EXPECT_EQ(Holders(), (std::vector<int32_t>{-1, -1, 1, 0}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(LinearMoveRails, AConnectionToAPlaceThatDoesNotExistIsLoggedOnceAndLeftOut) {
  // P0 lists a place 9 before P1: the taps pass over it, and it is named once, at the start.
  places[0]->m_nextUnitIndex = {9, 1, 2};
  Start();
  EXPECT_FALSE(puzzle->IsInert());
  ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "place 0 (canvas/board/P0): m_nextUnitIndex names place 9, but there are 4 places"))
      << log.Lines().front().text;
  for (int32_t expected : {1, 0, 1}) {
    TapOn(a);
    EXPECT_EQ(a->m_inPlace, expected);
    Frames(10);
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(LinearMoveRails, ATokenWhosePlaceListsOnlyPlacesThatDoNotExistStays) {
  places[0]->m_nextUnitIndex = {-1, 4};
  Start();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_FALSE(puzzle->IsInert());
  TapOn(a);
  EXPECT_EQ(a->m_inPlace, 0);
  EXPECT_FALSE(puzzle->IsAnimating());
}

TEST_F(LinearMoveRails, ALayoutTheTokensCannotStandOnLeavesThePuzzleInert) {
  struct Fault {
    const char* what;
    void (*spoil)(LinearMoveRails&);
    const char* line;
  };
  const std::vector<Fault> faults = {
      {"a token on a place past the places", [](LinearMoveRails& r) { r.a->m_inPlace = 4; },
       "token 0 (canvas/board/A): m_inPlace names place 4, but there are 4 places"},
      {"a token belonging on no place", [](LinearMoveRails& r) { r.b->m_correct = -2; },
       "token 1 (canvas/board/B): m_correct names place -2, but there are 4 places"},
      {"two tokens on one place", [](LinearMoveRails& r) { r.b->m_inPlace = 0; },
       "tokens 0 and 1 both stand on place 0"},
      {"a place that says it is empty under a token", [](LinearMoveRails& r) { r.places[3]->m_indexObject = -1; },
       "place 3 (canvas/board/P3): m_indexObject is -1, but by the tokens' m_inPlace token 1 stands there"},
      {"a place holding a token that stands elsewhere", [](LinearMoveRails& r) { r.places[1]->m_indexObject = 0; },
       "place 1 (canvas/board/P1): m_indexObject is 0, but by the tokens' m_inPlace it is empty"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    world.Clear();
    SetUp();
    f.spoil(*this);
    log.Clear();
    Start();
    EXPECT_TRUE(puzzle->IsInert());
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string(f.line) + "; the puzzle does not play"))
        << log.Lines().front().text;
    TapOn(a);
    Frames(10);
    EXPECT_FALSE(puzzle->IsAnimating());
    EXPECT_FALSE(puzzle->HasSolved());
    puzzle->ForceSolve();
    EXPECT_TRUE(puzzle->HasSolved());
  }
}
