// The laser puzzle's components on boards built from documents: the beams drawn cell by cell,
// mover taps with their turn, sound and redrawing, refused taps, and authoring faults.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace LaserTest;
using Engine::LogLevel;
using Engine::Vec2;

namespace {

void ExpectAt(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

}  // namespace

TEST_F(LaserPuzzle, EachHalfBeamSlidesInFromItsSideOverTheMoveTime) {
  struct Case {
    const char* start;
    Direction from, to;
    Vec2 fromAt, toAt;  // where the two pictures are placed when the cell begins drawing
  };
  const Case cases[] = {
      {"00LR", L, R, {-kHalf, 0}, {-kHalf, 0}},
      {"00RL", R, L, {kHalf, 0}, {kHalf, 0}},
      {"00UD", U, D, {0, kHalf}, {0, kHalf}},
      {"00DU", D, U, {0, -kHalf}, {0, -kHalf}},
      {"00LD", L, D, {-kHalf, 0}, {0, kHalf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    StartBoard({"."}, {{c.start, "00"}});
    ExpectAt(Position(0, 0, 0, c.from), c.fromAt);
    ExpectAt(Position(0, 0, 0, c.to), c.toAt);
    EXPECT_EQ(Alpha(0, 0, 0, c.from), 1.0f);
    EXPECT_EQ(Alpha(0, 0, 0, c.to), 1.0f);
    EXPECT_TRUE(puzzle->IsLocked());
    Frames(kMoveTime / 2);
    EXPECT_GT(std::abs(Position(0, 0, 0, c.from).x) + std::abs(Position(0, 0, 0, c.from).y), 1.0f);
    Frames(kMoveTime / 2 + kFrame);
    ExpectAt(Position(0, 0, 0, c.from), {0, 0});
    ExpectAt(Position(0, 0, 0, c.to), {0, 0});
    EXPECT_EQ(Shown(0, 0).size(), 2u);  // the two sides only, still showing
    // A one-cell board whose beam starts on its target is solved at the first settle.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(puzzle->HasSolved());
    EXPECT_TRUE(puzzle->IsLocked());
    DropBoard();
  }
}

TEST_F(LaserPuzzle, TheBeamIsDrawnOneCellAfterAnotherAndTapsWaitForTheEnd) {
  StartBoard({". M ."}, {{"00LR", "02"}});
  // The mover's first state ("/") sends the beam off the board upwards: it is not solved.
  EXPECT_EQ(Shown(0, 0), "RL");
  EXPECT_EQ(Shown(0, 1), "");
  Tap(0, 1);  // refused while drawing
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 0);
  EXPECT_EQ(Playing("tap"), 0);

  // The next cell begins once the first has ended.
  for (int i = 0; i < 40 && !Grid(0, 1)->IsDrawing(0); ++i) {
    EXPECT_EQ(Shown(0, 1), "");
    Frame();
  }
  ASSERT_TRUE(Grid(0, 1)->IsDrawing(0));
  EXPECT_FALSE(Grid(0, 0)->IsDrawing(0));
  ExpectAt(Position(0, 0, 0, L), {0, 0});
  EXPECT_EQ(Shown(0, 1), "UL");
  EXPECT_TRUE(puzzle->IsLocked());

  ASSERT_TRUE(Settle());
  EXPECT_FALSE(puzzle->IsLocked());
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_EQ(Shown(0, 2), "");  // never reached
  EXPECT_EQ(Playing("hit"), 0);
  EXPECT_GT(GlowAlpha(0, 0), 0.9f);  // "laseron" played where the beam was drawn
  EXPECT_EQ(GlowAlpha(0, 2), 0.0f);
}

TEST_F(LaserPuzzle, EveryCellShowsTheSegmentsTheRulesTrace) {
  // Beam 0 turns down at "\", left at "/" and is refused by the vertical-only mover at (1,0); beam
  // 1 is blocked by (2,1), which takes no beam from the left.
  StartBoard({". \\ .", "| / .", ". .#L ."}, {{"00LR", "10"}, {"20LR", "22"}});
  ASSERT_TRUE(Settle());
  struct Expect {
    int row, col, beam;
    const char* shown;
  };
  const Expect expected[] = {
      {0, 0, 0, "RL"}, {0, 1, 0, "DL"}, {1, 1, 0, "UL"}, {1, 0, 0, ""},  {0, 2, 0, ""},
      {2, 0, 1, "RL"}, {2, 1, 1, ""},   {2, 2, 1, ""},   {1, 1, 1, ""},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE("cell " + std::to_string(e.row) + std::to_string(e.col) + " beam " + std::to_string(e.beam));
    EXPECT_EQ(Shown(e.row, e.col, e.beam), e.shown);
  }
  ASSERT_EQ(puzzle->LaserPath().size(), 2u);
  EXPECT_EQ(puzzle->LaserPath()[0].back(), Grid(1, 0));  // a refusing mover ends the path, undrawn
  EXPECT_EQ(puzzle->LaserPath()[1].size(), 1u);
  EXPECT_EQ(GlowAlpha(1, 0), 0.0f);  // no "laseron" where nothing was drawn
  EXPECT_FALSE(puzzle->HasSolved());  // beam 0 arrived, beam 1 did not
}

TEST_F(LaserPuzzle, ATapTurnsTheMoverClearsTheBeamAfterItAndRedrawsItOnceTheTurnEnds) {
  StartBoard({". m .", ". . ."}, {{"00LR", "11"}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown(0, 1), "UL");

  Tap(0, 1);
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);
  EXPECT_TRUE(puzzle->IsLocked());
  EXPECT_TRUE(Mover(0, 1)->IsTurning());
  EXPECT_EQ(Shown(0, 0), "RL");  // before the mover: kept
  EXPECT_EQ(Shown(0, 1), "");    // from the mover on: cleared
  ExpectAt(Position(0, 1, 0, U), {0, 0});
  Frame();
  EXPECT_EQ(Playing("tap"), 1);

  Tap(0, 1);  // refused while the mover turns
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);
  Frames(kTurnTime / 2);
  EXPECT_LT(GlowAlpha(0, 1), 0.5f);  // "laseroff": no segment of the beam is left there
  EXPECT_EQ(Shown(0, 1), "");          // nothing drawn while the mover turns

  Frames(kTurnTime / 2 + kFrame);
  EXPECT_FALSE(Mover(0, 1)->IsTurning());
  EXPECT_EQ(Shown(0, 1), "DL");
  Tap(0, 1);  // refused while the beam is redrawn
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);

  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown(1, 1), "UD");
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(puzzle->IsLocked());  // for good
  EXPECT_EQ(Playing("hit"), 1);
  Tap(0, 1);
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);
  EXPECT_EQ(Playing("tap"), 1);
}

TEST_F(LaserPuzzle, TapsAreRefusedWhileThePuzzleableCannotBePlayed) {
  StartBoard({". m .", ". . ."}, {{"00LR", "11"}});
  ASSERT_TRUE(Settle());
  puzzleable.canPlay = false;
  Tap(0, 1);
  Frame();
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 0);
  EXPECT_FALSE(puzzle->IsLocked());
  EXPECT_EQ(Playing("tap"), 0);
  EXPECT_EQ(Shown(0, 1), "UL");

  puzzleable.canPlay = true;
  Tap(0, 1);
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);
}

TEST_F(LaserPuzzle, AMoverThatNoBeamPassesTurnsAndUnlocksWhenItsTurnEnds) {
  StartBoard({". . .", ". m ."}, {{"00LR", "01"}});
  ASSERT_TRUE(Settle());
  Tap(1, 1);
  EXPECT_EQ(Mover(1, 1)->m_currentMoveIndex, 1);
  EXPECT_TRUE(puzzle->IsLocked());
  Frame();
  EXPECT_EQ(Playing("tap"), 1);
  Frames(kTurnTime + kFrame);
  EXPECT_FALSE(puzzle->IsLocked());
  EXPECT_EQ(Shown(0, 0), "RL");
  EXPECT_EQ(Shown(0, 2), "RL");
  EXPECT_EQ(puzzle->LaserPath()[0].size(), 3u);
}

// A mover without a tween for its new state must not keep the puzzle locked: it turns at once.
TEST_F(LaserPuzzle, AMoverWithoutATurnTweenGoesOnAtOnce) {
  // No beam passes the mover: the tap unlocks within the call.
  StartBoard({". . .", ". M ."}, {{"00LR", "01"}});
  ASSERT_TRUE(Settle());
  Tap(1, 1);
  EXPECT_EQ(Mover(1, 1)->m_currentMoveIndex, 1);
  EXPECT_FALSE(puzzle->IsLocked());
  Tap(1, 1);
  EXPECT_EQ(Mover(1, 1)->m_currentMoveIndex, 0);
  DropBoard();

  // A beam passes it: the redrawing starts within the call and the puzzle settles as usual.
  StartBoard({". M .", ". . ."}, {{"00LR", "11"}});
  ASSERT_TRUE(Settle());
  Tap(0, 1);
  EXPECT_TRUE(Grid(0, 1)->IsDrawing(0));
  EXPECT_EQ(Shown(0, 1), "DL");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(puzzle->HasSolved());
}

// Beam 0 comes down column 0 into the turning mirror at (1,0), which first sends it off the board
// to the left. Turned, it crosses beam 1 at (1,2) and ends on its target (1,3). Beam 1 runs down
// column 2 past its target (1,2), so the board is never solved; beam 2 runs along the bottom row,
// crossing beam 1 at (2,2), onto its target.
struct LaserPuzzleCrossingBeams : LaserPuzzle {
  void SetUp() override {
    StartBoard({". . . .", "m . . .", ". . . ."}, {{"00UD", "13"}, {"02UD", "12"}, {"20LR", "23"}});
    ASSERT_TRUE(Settle());
  }
};

TEST_F(LaserPuzzleCrossingBeams, TwoBeamsThroughOneCellUseTheirOwnPictures) {
  EXPECT_EQ(Shown(2, 2, 1), "UD");
  EXPECT_EQ(Shown(2, 2, 2), "RL");
  EXPECT_EQ(Shown(1, 2, 1), "UD");
  EXPECT_EQ(Shown(1, 2, 0), "");
  Tap(1, 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown(1, 2, 0), "RL");
  EXPECT_EQ(Shown(1, 2, 1), "UD");

  // Clearing beam 0 leaves beam 1's pictures, but the cell's "laseroff" plays all the same.
  Tap(1, 0);
  EXPECT_EQ(Shown(1, 2, 0), "");
  EXPECT_EQ(Shown(1, 2, 1), "UD");
  Frames(kTurnTime / 2);
  EXPECT_LT(GlowAlpha(1, 2), 0.5f);
  EXPECT_GT(GlowAlpha(2, 2), 0.9f);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown(1, 2, 1), "UD");
  EXPECT_EQ(Grid(1, 2)->Segments(0).size(), 0u);
  EXPECT_EQ(Grid(1, 2)->Segments(1).size(), 1u);
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(LaserPuzzleCrossingBeams, TheHitSoundPlaysEachTimeABeamFinishesOnItsTarget) {
  Frame();
  EXPECT_EQ(Playing("hit"), 1);  // beam 2, at start
  const int expected[] = {2, 2, 3};  // beam 0 on its target, off it, on it again
  for (int hits : expected) {
    Tap(1, 0);
    ASSERT_TRUE(Settle());
    Frame();
    EXPECT_EQ(Playing("hit"), hits);
  }
  EXPECT_EQ(Playing("tap"), 3);
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(LaserPuzzle, ForceSolveOnlyMarksThePuzzleSolved) {
  StartBoard({". m .", ". . ."}, {{"00LR", "11"}});
  ASSERT_TRUE(Settle());
  puzzle->ForceSolve();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 0);
  EXPECT_EQ(Shown(0, 1), "UL");
  EXPECT_EQ(Shown(1, 1), "");
  Frame();
  EXPECT_EQ(Playing("hit"), 0);
}

TEST_F(LaserPuzzle, ABoardThatCannotBeBuiltLogsOnceAndStaysInert) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    void (*edit)(Json&);
  };
  const Case cases[] = {
      {"fewer cells than rows x columns", {". m"}, [](Json& d) { d["components"][0]["m_totalCol"] = 3; }},
      {"more cells than rows x columns", {". m ."}, [](Json& d) { d["components"][0]["m_totalCol"] = 2; }},
      {"no columns", {". m"}, [](Json& d) { d["components"][0]["m_totalCol"] = 0; }},
      {"a beam without its start cell", {". m"},
       [](Json& d) { d["components"][0]["m_gridStarterData"][0]["m_gridStarter"] = nullptr; }},
      {"a beam whose target is not a cell", {". m"},
       [](Json& d) { d["components"][0]["m_gridStarterData"][0]["m_gridTarget"] = nullptr; }},
      {"no beams", {". m"}, [](Json& d) { d["components"][0]["m_gridStarterData"] = Json::array(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rows, {{"00LR", "01"}}, c.edit);
    log.Clear();
    Start();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(puzzle->IsInert());
    Frames(1.0f);
    TryTap(0, 1);
    Frame();
    EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 0);
    EXPECT_EQ(Playing("tap"), 0);
    EXPECT_EQ(Shown(0, 0), "");
    EXPECT_FALSE(puzzle->HasSolved());
    puzzle->ForceSolve();  // a skip still works
    EXPECT_TRUE(puzzle->HasSolved());
    DropBoard();
  }
}

TEST_F(LaserPuzzle, AuthoringFaultsInOneCellAreLoggedOnceAndThePuzzleStillPlays) {
  struct Case {
    const char* name;
    void (*edit)(Json&);
    const char* shownOnMover;  // what (0,1) shows once turned
  };
  const Case cases[] = {
      // The cell (0,1) has no pictures for the beam: nothing shows there, the beam goes on.
      {"a cell without pictures for the beam",
       [](Json& d) { d["children"][1]["components"][1]["m_gridLasers"] = Json::array(); }, ""},
      // The mover (0,1) starts in a state it does not have: it starts in state 0.
      {"a start state outside the states",
       [](Json& d) { d["children"][1]["children"][2]["components"][0]["m_currentMoveIndex"] = 4; }, "DL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({". M .", ". . ."}, {{"00LR", "11"}}, c.edit);
    log.Clear();
    Start();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(puzzle->IsInert());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(puzzle->LaserPath()[0].size(), 2u);  // "/" at (0,1) sends it up
    Tap(0, 1);
    EXPECT_EQ(Mover(0, 1)->m_currentMoveIndex, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(puzzle->LaserPath()[0].size(), 3u);
    EXPECT_EQ(Shown(0, 1), c.shownOnMover);
    EXPECT_EQ(Shown(1, 1), "UD");
    EXPECT_TRUE(puzzle->HasSolved());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    DropBoard();
  }
}

TEST_F(LaserPuzzle, AMoverWithoutStatesRefusesEveryBeamAndIgnoresTaps) {
  Build({". M"}, {{"00LR", "00"}},
        [](Json& d) { d["children"][1]["children"][2]["components"][0]["m_moveData"] = Json::array(); });
  log.Clear();
  Start();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown(0, 1), "");
  EXPECT_EQ(puzzle->LaserPath()[0].back(), Grid(0, 1));  // the refused beam ends on the mover
  EXPECT_FALSE(puzzle->HasSolved());
  Tap(0, 1);
  Frame();
  EXPECT_FALSE(puzzle->IsLocked());
  EXPECT_EQ(Playing("tap"), 0);
}
