// The mosaic floor's row-and-column turns through real pointer routing: a drag on any tile turns
// its whole row or column by one cell in about three quarters of a second, the tile pushed over
// the edge fading out and coming in again beyond the other edge; its opacity kept within 0..1 and
// whole at rest; drags without a direction; tiles that do not fill the grid.
#include "content/BrackmerePuzzleSlideGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/EventTrigger.h"
#include "tests/orvane/puzzle/types/slidegrid/SlideGridFixture.h"

using namespace SlideGridTest;
using Quenby::Brackmere::BrackmerePuzzleSlideGrid;
using Quenby::Brackmere::BrackmereSlideGridUnit;

namespace {

using Mosaic = SlideGridWorld<BrackmerePuzzleSlideGrid, BrackmereSlideGridUnit>;

struct MosaicRows : Mosaic {
  void SetUp() override {
    Mosaic::SetUp();
    Build(2, 4, InOrder(2, 4));
  }
  float Alpha(int unit) const { return units[static_cast<size_t>(unit)]->GetImage()->GetAlpha(); }
};

const Vec2 kLeft{-150, 0}, kRight{150, 0}, kUp{0, 150};

}  // namespace

TEST_F(MosaicRows, ARightDragOnAnyTileTurnsItsWholeRowAndTheGridSeesItWhenTheTurnEnds) {
  // The top row turned one to the left.
  Start("tiles:1,2,3,0,4,5,6,7");
  Frames(1);
  DragCell(0, 1, kRight);
  Frames(1);
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(puzzle->SlidingUnits(), (std::vector<SlideGridUnit*>{units[1], units[2], units[3], units[0]}));
  // From progress 1 on the tiles that do not wrap stand on their new cells; the turn goes on.
  Frames(33);
  EXPECT_NEAR(At(1).x, CellPos(0, 1).x, 1e-3);
  EXPECT_NEAR(At(3).x, CellPos(0, 3).x, 1e-3);
  EXPECT_TRUE(puzzle->IsSliding());
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7}));
  DragCell(1, 0, kLeft);
  Frames(12);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(TilesOnTheirCells());
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(Tags(), std::vector<std::string>{"tiles:0,1,2,3,4,5,6,7"});
}

// The tile over the edge slides out at most half the distance beyond where it stood, fading, and
// comes back from beyond the other edge, whatever the frame rate.
TEST_F(MosaicRows, TheWrappingTileSlidesOutHalfTheDistanceAndComesInFromBeyondTheOtherEdge) {
  for (const float dt : {1.0f / 30, 1.0f / 60}) {
    SCOPED_TRACE(dt);
    Start("tiles:1,2,3,0,4,5,6,7");
    Frames(1, dt);
    DragCell(0, 2, kRight);
    ASSERT_TRUE(puzzle->IsSliding());
    const float start = At(0).x, target = CellPos(0, 0).x;
    float farthest = start, nearestIn = 1e9f, lowest = 1.0f;
    bool cameIn = false;
    for (int f = 0; f < 200 && puzzle->IsSliding(); ++f) {
      Frames(1, dt);
      const float x = At(0).x;
      farthest = std::max(farthest, x);
      if (x < CellPos(0, 1).x) {
        cameIn = true;
        nearestIn = std::min(nearestIn, x);
      }
      lowest = std::min(lowest, Alpha(0));
    }
    EXPECT_GT(farthest, start);
    EXPECT_LE(farthest, start + puzzle->m_distance * 0.5f + 0.01f);
    EXPECT_TRUE(cameIn);
    EXPECT_GE(nearestIn, target - puzzle->m_distance * 0.5f - 0.01f);
    EXPECT_LT(nearestIn, target);
    EXPECT_LT(lowest, 0.75f);
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_TRUE(TilesOnTheirCells());
  }
}

// Each wrap fades the tile for longer than it shows it again; the opacity stays within 0..1 and
// ends whole, so every wrap fades it anew.
TEST_F(MosaicRows, TheWrappingTilesOpacityStaysWithinZeroAndOneAndIsWholeAtRest) {
  Start("tiles:1,2,3,0,4,5,6,7");
  Frames(1);
  // Right then left, and so on: tile 7 goes round each time, over one edge and back.
  const Vec2 ways[] = {kRight, kLeft, kRight};
  for (const Vec2& way : ways) {
    DragCell(1, 1, way);
    for (int f = 0; f < 50; ++f) {
      Frames(1);
      EXPECT_GE(Alpha(7), 0.0f);
      EXPECT_LE(Alpha(7), 1.0f);
    }
    EXPECT_FALSE(puzzle->IsSliding());
    EXPECT_EQ(Alpha(7), 1.0f);
  }
  DragCell(1, 1, kLeft);
  Frames(10);
  EXPECT_LT(Alpha(7), 1.0f);
  EXPECT_EQ(Playing(), 4);
}

TEST_F(MosaicRows, ADragThatEndsWithoutMovementTurnsNothing) {
  Start("tiles:1,2,3,0,4,5,6,7");
  Frames(1);
  const Vec2 from = CellPos(1, 1);
  Down(from);
  MoveTo(from + kUp);
  MoveTo(from + kUp);
  Up(from + kUp);
  Frames(2);
  EXPECT_FALSE(puzzle->IsSliding());
  Engine::EventTrigger* trigger = units[5]->GetSceneObject()->GetComponent<Engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  trigger->OnBeginDrag(Engine::PointerEventData{});
  trigger->OnEndDrag(Engine::PointerEventData{});
  Frames(2);
  EXPECT_FALSE(puzzle->IsSliding());
  EXPECT_FALSE(puzzle->ProcessSlide(*units[5], Orvane::UI::SwipeEventData{}));
  Frames(2);
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7}));
}

TEST(MosaicColumns, AnUpDragTurnsTheColumnTheTopTileComingInFromBelow) {
  struct Grid : Mosaic {
    void TestBody() override {}
  } grid;
  grid.SetUp();
  grid.Build(3, 3, InOrder(3, 3));
  // The middle column turned one down.
  grid.Start("tiles:0,7,2,3,1,5,6,4,8");
  grid.Frames(1);
  grid.DragCell(2, 1, kUp);
  bool above = false, below = false;
  for (int f = 0; f < 50; ++f) {
    grid.Frames(1);
    above = above || grid.At(7).y > grid.CellPos(0, 1).y;
    below = below || grid.At(7).y < grid.CellPos(2, 1).y;
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
  EXPECT_EQ(grid.Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(grid.TilesOnTheirCells());
  EXPECT_TRUE(grid.puzzle->HasSolved());
  grid.TearDown();
}

TEST(MosaicFaults, TilesThatDoNotFillTheGridLeaveItInertButSkippable) {
  for (const std::vector<Tile>& tiles : {std::vector<Tile>{{0, 0}, {0, 1}, {1, 0}},
                                         std::vector<Tile>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 1}}}) {
    SCOPED_TRACE(tiles.size());
    struct Grid : Mosaic {
      void TestBody() override {}
    } grid;
    grid.SetUp();
    grid.Build(2, 2, tiles);
    grid.Start();
    EXPECT_TRUE(grid.logged.Contains(Engine::LogLevel::Error, std::to_string(tiles.size()) + " tiles for a grid of 2 x 2"));
    grid.DragCell(0, 0, kRight);
    grid.DragCell(1, 1, kUp);
    grid.Frames(2);
    EXPECT_FALSE(grid.puzzle->IsSliding());
    EXPECT_EQ(grid.Playing(), 0);
    EXPECT_FALSE(grid.puzzle->HasSolved());
    grid.puzzle->ForceSolve();
    EXPECT_TRUE(grid.puzzle->HasSolved());
    grid.TearDown();
  }
}
