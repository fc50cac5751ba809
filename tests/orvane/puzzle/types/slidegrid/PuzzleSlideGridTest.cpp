// The sliding-tile puzzle through real pointer routing: the start dealt from the game's generator
// and kept in the save record, a drag sliding the tiles before the gap over half a second, the
// grid taking the new cells when they stop, refused drags, the dragged gap, drags without a
// direction, the authoring faults, and the solved test.
#include "orvane/puzzle/types/slidegrid/PuzzleSlideGrid.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "tests/orvane/puzzle/types/slidegrid/SlideGridFixture.h"

using namespace SlideGridTest;
using Orvane::Puzzle::PuzzleSlideGrid;

namespace {

// A 3 x 3 picture whose last tile (8) is the gap.
struct SlideGrid : SlideGridWorld<PuzzleSlideGrid, SlideGridUnit> {
  void SetUp() override {
    SlideGridWorld::SetUp();
    Build(3, 3, InOrder(3, 3, {8}));
  }
};

const Vec2 kLeft{-150, 0}, kRight{150, 0}, kUp{0, 150}, kDown{0, -150};
// The gap on (2, 1), the last tile beside it on (2, 2).
const char* kOneFromSolved = "tiles:0,1,2,3,4,5,6,8,7";

}  // namespace

TEST_F(SlideGrid, TheStartIsDealtFromTheGamesGeneratorAndKeptInTheRecordForTheReturn) {
  Engine::Random random(7);
  world.GetServices().random = &random;
  Start();
  std::string error;
  const Orvane::Puzzle::SlideGridBoard authored = puzzle->AuthoredBoard(error);
  ASSERT_TRUE(error.empty()) << error;
  // The lab proves what this very deal gives; the game's generator has not moved for it.
  Engine::Random dealer = SlideGridBase::DealerFor(Engine::Random(7), puzzleable.PuzzleData().m_id);
  EXPECT_EQ(puzzle->Board(), puzzle->Rules().Deal(authored, dealer));
  Engine::Random untouched(7);
  EXPECT_EQ(random.NextBits(), untouched.NextBits());
  // Another puzzle dealt at the same moment draws otherwise.
  Engine::Random other = SlideGridBase::DealerFor(Engine::Random(7), "another");
  EXPECT_NE(puzzle->Board(), puzzle->Rules().Deal(authored, other));
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_TRUE(TilesOnTheirCells());
  std::string tag = "tiles:";
  for (int unit : Order()) tag += (tag.size() > 6 ? "," : "") + std::to_string(unit);
  EXPECT_EQ(Tags(), std::vector<std::string>{tag});

  // Built again with its record, the grid stands as it was left, though the generator moved on.
  const std::vector<int> dealt = Order();
  board->Destroy();
  world.EndFrame();
  Build(3, 3, InOrder(3, 3, {8}));
  Start(tag);
  EXPECT_EQ(Order(), dealt);
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 0);
}

TEST_F(SlideGrid, ASolvedRecordShowsThePictureWhole) {
  puzzleable.PuzzleData().m_hasSolved = true;
  Start("tiles:8,0,1,2,3,4,5,6,7");
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(SlideGrid, ARecordThatDoesNotFitIsDroppedAndANewStartDealt) {
  for (const char* tag : {"tiles:0,1,2", "tiles:0,0,1,2,3,4,5,6,7", "tiles:0,1,2,3,4,5,6,7,9", "tiles:a,1,2,3,4,5,6,7,8",
                          "tiles:0,1,2,3,4,5,6,7,8,8"}) {
    SCOPED_TRACE(tag);
    logged.Clear();
    Start(tag);
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "does not fit")) << tag;
    EXPECT_FALSE(puzzle->HasSolved());
    ASSERT_EQ(Tags().size(), 1u);
    EXPECT_NE(Tags()[0], tag);
  }
}

TEST_F(SlideGrid, ATileDraggedIntoTheGapSlidesForHalfASecondAndTheGridChangesWhenItStops) {
  Start(kOneFromSolved);
  Frames(1);
  DragCell(2, 2, kLeft);
  Frames(1);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(puzzle->IsSliding());
  EXPECT_EQ(puzzle->SlidingUnits(), (std::vector<SlideGridUnit*>{units[7], units[8]}));
  // While it slides the grid keeps the old cells, and further drags are refused.
  Frames(8);
  EXPECT_GT(At(7).x, CellPos(2, 1).x + 1);
  EXPECT_LT(At(7).x, CellPos(2, 2).x - 1);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
  EXPECT_FALSE(puzzle->HasSolved());
  DragCell(1, 1, kDown);
  Frames(18);
  EXPECT_TRUE(puzzle->IsSliding());
  EXPECT_EQ(Playing(), 1);
  Frames(6);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Tags(), std::vector<std::string>{"tiles:0,1,2,3,4,5,6,7,8"});
  // Solved, the grid takes no more drags.
  DragCell(2, 1, kRight);
  Frames(2);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SlideGrid, EveryTileBeforeTheGapMovesTogetherAndTheGapTakesTheDraggedCell) {
  // The gap on (0, 2): the tiles of (1, 2) and (2, 2) go up together.
  Start("tiles:0,1,8,3,4,2,6,7,5");
  Frames(1);
  DragCell(2, 2, kUp);
  Frames(40);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SlideGrid, ADragWithNoGapAheadOrWhileThePuzzleCannotPlayMovesNothingAndIsSilent) {
  Start(kOneFromSolved);
  Frames(1);
  struct Refused {
    const char* why;
    int row, col;
    Vec2 by;
  };
  for (const Refused& r : {Refused{"towards the edge", 0, 0, kLeft}, Refused{"up the first column", 1, 0, kUp},
                           Refused{"the gap in another row", 1, 1, kRight}, Refused{"the gap behind", 2, 2, kRight}}) {
    SCOPED_TRACE(r.why);
    DragCell(r.row, r.col, r.by);
    Frames(2);
    EXPECT_FALSE(puzzle->IsSliding());
  }
  puzzleable.canPlay = false;
  DragCell(2, 2, kLeft);
  Frames(2);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
  EXPECT_TRUE(TilesOnTheirCells());
}

// The direction is the last movement report's: its larger part, a tie counting as up or down.
TEST_F(SlideGrid, TheDirectionIsTheLastMovementReportsATieCountingAsVertical) {
  // The gap in the middle; a tile beside it on every side.
  const char* middleGap = "tiles:0,1,2,3,8,5,6,7,4";
  Start(middleGap);
  Frames(1);
  // Up a long way, then a little right: the slide goes right, into the gap.
  const Vec2 left = CellPos(1, 0);
  Down(left);
  MoveTo(left + kUp);
  MoveTo(left + kUp + Vec2{30, 0});
  Up(left + kUp + Vec2{30, 0});
  Frames(40);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 8, 3, 5, 6, 7, 4}));

  // The gap now on (1, 0): down from (0, 0) reaches it, right would not.
  const Vec2 corner = CellPos(0, 0);
  Down(corner);
  MoveTo(corner + Vec2{40, -40});
  Up(corner + Vec2{40, -40});
  Frames(40);
  EXPECT_EQ(Order(), (std::vector<int>{8, 1, 2, 0, 3, 5, 6, 7, 4}));
}

TEST_F(SlideGrid, DraggingTheGapSoundsAndChangesNothingAndHoldsOtherDragsForHalfASecond) {
  Start(kOneFromSolved);
  Frames(1);
  DragCell(2, 1, kRight);
  Frames(1);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(puzzle->IsSliding());
  Frames(10);
  DragCell(2, 2, kLeft);
  Frames(1);
  EXPECT_EQ(Playing(), 1);
  Frames(25);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
  EXPECT_TRUE(TilesOnTheirCells());
  DragCell(2, 2, kLeft);
  Frames(1);
  EXPECT_EQ(Playing(), 2);
}

// A drag that ends with no movement: its last report did not move, or it never had one (a new
// drag does not take the report of the tile's drag before).
TEST_F(SlideGrid, ADragThatEndsWithoutMovementIsRefused) {
  Start(kOneFromSolved);
  Frames(1);
  const Vec2 from = CellPos(2, 2);
  Down(from);
  MoveTo(from + kLeft);
  MoveTo(from + kLeft);
  Up(from + kLeft);
  Frames(2);
  EXPECT_FALSE(puzzle->IsSliding());
  // Told directly: a report that did not move, and none at all.
  Orvane::UI::SwipeEventData still;
  still.Delta = {0, 0};
  EXPECT_FALSE(puzzle->ProcessSlide(*units[7], still));
  EXPECT_FALSE(puzzle->ProcessSlide(*units[7], Orvane::UI::SwipeEventData{}));
  Frames(2);
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
}

TEST(SlideGridNoReport, ADragWithoutAnyReportDoesNotReuseTheLastDragsReport) {
  // A row of four: the tile on 0 belongs on 2, two gaps, the tile on 3 at home.
  struct Row : SlideGridWorld<PuzzleSlideGrid, SlideGridUnit> {
    void TestBody() override {}
  } row;
  row.SetUp();
  row.Build(1, 4, {{0, 2}, {0, 0, true}, {0, 0, true}, {0, 3}});
  row.Start("tiles:0,1,2,3");
  row.Frames(1);
  row.DragCell(0, 0, {150, 0});
  row.Frames(40);
  ASSERT_EQ(row.Order(), (std::vector<int>{1, 0, 2, 3}));
  // Right again would slide it on into the next gap; a drag that reports no movement does not.
  Engine::EventTrigger* trigger = row.units[0]->GetSceneObject()->GetComponent<Engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  trigger->OnBeginDrag(Engine::PointerEventData{});
  trigger->OnEndDrag(Engine::PointerEventData{});
  row.Frames(2);
  EXPECT_FALSE(row.puzzle->IsSliding());
  EXPECT_EQ(row.Order(), (std::vector<int>{1, 0, 2, 3}));
  row.DragCell(0, 1, {150, 0});
  row.Frames(40);
  EXPECT_EQ(row.Order(), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_TRUE(row.puzzle->HasSolved());
  row.TearDown();
}

TEST_F(SlideGrid, LongFramesStillLeaveTheTilesOnTheirCells) {
  Start(kOneFromSolved);
  Frames(1);
  DragCell(2, 2, kLeft);
  Frames(1, 0.3f);
  EXPECT_TRUE(puzzle->IsSliding());
  Frames(2, 0.3f);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(SlideGrid, ForceSolveLeavesTheTilesWhereTheyStand) {
  Start(kOneFromSolved);
  Frames(1);
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  DragCell(2, 2, kLeft);
  Frames(40);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_EQ(Playing(), 0);
}

// Tiles that do not fill the grid, or could never stand solved, are an authoring fault: logged,
// and the puzzle takes no drag, is never solved by itself, and can still be skipped.
TEST(SlideGridFaults, AGridItsTilesDoNotFitIsInertAndCanStillBeSkipped) {
  struct Case {
    const char* why;
    std::vector<Tile> tiles;
    const char* logged;
  };
  for (const Case& c : {Case{"3 tiles for 2 x 2", {{0, 0}, {0, 1}, {1, 0, true}}, "3 tiles for a grid of 2 x 2"},
                        Case{"5 tiles for 2 x 2", {{0, 0}, {0, 1}, {1, 0}, {1, 1, true}, {1, 1}}, "5 tiles for a grid of 2 x 2"},
                        Case{"two tiles for one cell", {{0, 0}, {0, 0}, {1, 0}, {1, 1, true}}, "both belong on (0, 0)"},
                        Case{"no gap", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, "no tile is a gap"}}) {
    SCOPED_TRACE(c.why);
    struct Grid : SlideGridWorld<PuzzleSlideGrid, SlideGridUnit> {
      void TestBody() override {}
    } grid;
    grid.SetUp();
    grid.Build(2, 2, c.tiles);
    grid.Start();
    EXPECT_TRUE(grid.logged.Contains(Engine::LogLevel::Error, c.logged));
    EXPECT_TRUE(grid.puzzle->IsInert());
    for (const Vec2& by : {Vec2{150, 0}, Vec2{-150, 0}, Vec2{0, 150}, Vec2{0, -150}}) {
      grid.DragCell(0, 0, by);
      grid.DragCell(1, 1, by);
      grid.Frames(2);
    }
    EXPECT_FALSE(grid.puzzle->IsSliding());
    EXPECT_EQ(grid.Playing(), 0);
    EXPECT_FALSE(grid.puzzle->HasSolved());
    EXPECT_TRUE(grid.puzzleable.PuzzleData().tags.empty());
    grid.puzzle->ForceSolve();
    EXPECT_TRUE(grid.puzzle->HasSolved());
    grid.TearDown();
  }
}
