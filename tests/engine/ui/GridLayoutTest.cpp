// The grid layout: cells row by row from the top left, centred in the parent, inactive children left
// out, children added at run time placed by the next layout pass.
#include "engine/ui/GridLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;

namespace {

struct Grids : InputWorld {
  SceneObject* group = nullptr;
  GridLayout* grid = nullptr;

  void SetUp() override {
    InputWorld::SetUp();
    group = Box(canvas, "group", {0, 0}, {1000, 600}, false);
    grid = group->AddComponent<GridLayout>();
    grid->m_cellSize = {100, 50};
    grid->m_spacing = {10, 20};
    grid->m_columns = 2;
  }
  SceneObject* Child(const std::string& name) { return Box(group, name, {333, 333}, {7, 7}); }
};

TEST_F(Grids, PlacesCellsRowByRowAroundTheCentre) {
  SceneObject* a = Child("a");
  SceneObject* b = Child("b");
  SceneObject* c = Child("c");
  Layout();
  // Two columns of 100 with 10 between: 210 wide; two rows of 50 with 20 between: 120 high.
  EXPECT_EQ(a->GetRect()->GetAnchoredPosition(), (Vec2{-55, 35}));
  EXPECT_EQ(b->GetRect()->GetAnchoredPosition(), (Vec2{55, 35}));
  EXPECT_EQ(c->GetRect()->GetAnchoredPosition(), (Vec2{-55, -35}));
  EXPECT_EQ(c->GetRect()->GetSize(), (Vec2{100, 50}));
  // The world position follows on the same pass: the parent is centred on the screen.
  EXPECT_EQ(HitAt({-55, 35}), a);
}

TEST_F(Grids, InactiveChildrenTakeNoCellAndLateChildrenAreArrangedNextPass) {
  SceneObject* a = Child("a");
  SceneObject* hidden = Child("hidden");
  hidden->SetActive(false);
  Layout();
  // One child alone is centred.
  EXPECT_EQ(a->GetRect()->GetAnchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(hidden->GetRect()->GetAnchoredPosition(), (Vec2{333, 333}));
  SceneObject* late = Child("late");
  Layout();
  EXPECT_EQ(a->GetRect()->GetAnchoredPosition(), (Vec2{-55, 0}));
  EXPECT_EQ(late->GetRect()->GetAnchoredPosition(), (Vec2{55, 0}));
}

TEST_F(Grids, ADestroyedLayoutStopsArranging) {
  SceneObject* a = Child("a");
  grid->Destroy();
  world.EndFrame();
  Layout();
  EXPECT_EQ(a->GetRect()->GetAnchoredPosition(), (Vec2{333, 333}));
}

}  // namespace
