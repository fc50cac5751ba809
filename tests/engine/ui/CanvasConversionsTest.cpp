// Screen-to-interface conversions on a scaled canvas, and on a rotated, scaled rectangle.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using namespace Engine;

namespace {

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 960 x 540 screen under a canvas made for 1920 x 1080: half a pixel per unit.
struct Conversions : ::testing::Test {
  World world;
  SceneObject* root = world.CreateObject("ui");
  Canvas* canvas = root->AddComponent<Canvas>();
  const Vec2 screen{960, 540};
  void SetUp() override { LayoutWorld(world, screen); }
};

}  // namespace

TEST_F(Conversions, TheCanvasIsScaledToTheScreen) {
  EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.5f);
  EXPECT_EQ(canvas->GetCanvasSize(), (Vec2{1920, 1080}));
  EXPECT_EQ(root->GetRect()->GetLocalScale(), (Vec2{0.5f, 0.5f}));
}

TEST_F(Conversions, ScreenPointsToViewportAndCanvasPositions) {
  struct Case {
    Vec2 screen, viewport, canvasPosition;
  };
  const Case cases[] = {
      {{480, 270}, {0.5f, 0.5f}, {0, 0}},
      {{0, 0}, {0, 0}, {-960, -540}},
      {{960, 540}, {1, 1}, {960, 540}},
      {{720, 135}, {0.75f, 0.25f}, {480, -270}},
      {{-96, 594}, {-0.1f, 1.1f}, {-1152, 648}},  // off screen: not clamped
  };
  for (const Case& c : cases) {
    ExpectVec(ScreenToViewport(c.screen, screen), c.viewport);
    ExpectVec(ScreenToCanvasPosition(*canvas, c.screen), c.canvasPosition);
  }
  ExpectVec(ScreenToViewport({10, 10}, {0, 540}), {0, 0});
  ExpectVec(ScreenToWorld({12, 34}), {12, 34});
}

TEST_F(Conversions, CanvasPositionPlacesAChildUnderThePointer) {
  // A child anchored at the canvas centre, given the converted position, sits under the pointer.
  SceneObject* piece = world.CreateObject("piece", root);
  const Vec2 pointer{123, 456};
  piece->GetRect()->SetAnchoredPosition(ScreenToCanvasPosition(*canvas, pointer));
  ExpectVec(piece->GetRect()->GetWorldPosition(), pointer);
}

TEST_F(Conversions, ScreenDeltasAreDividedByTheCanvasScale) {
  SceneObject* deep = world.CreateObject("deep", world.CreateObject("mid", root));
  ExpectVec(ScreenDeltaToCanvas(*deep, {10, -4}), {20, -8});
  ExpectVec(ScreenDeltaToCanvas(*canvas, {10, -4}), {20, -8});
  // Without a canvas the pixels are kept.
  SceneObject* loose = world.CreateObject("loose");
  ExpectVec(ScreenDeltaToCanvas(*loose, {10, -4}), {10, -4});
}

TEST_F(Conversions, ScreenToRectLocalUndoesRotationAndScale) {
  SceneObject* parent = world.CreateObject("parent", root);
  parent->GetRect()->SetAnchoredPosition({200, 0});  // 100 px right of the screen centre
  parent->GetRect()->SetLocalRotation(90);
  SceneObject* rect = world.CreateObject("rect", parent);
  rect->GetRect()->SetLocalScale({2, 4});
  // Screen: canvas scale 0.5, then a quarter turn, then (2, 4). Local (1, 0) is 1 px up the
  // screen; local (0, 1) is 2 px to the left.
  const Vec2 centre{580, 270};
  ExpectVec(ScreenToRectLocal(*rect->GetRect(), centre), {0, 0});
  ExpectVec(ScreenToRectLocal(*rect->GetRect(), centre + Vec2{0, 10}), {10, 0});
  ExpectVec(ScreenToRectLocal(*rect->GetRect(), centre + Vec2{-10, 0}), {0, 5});
  ExpectVec(ScreenToRectLocal(*rect->GetRect(), centre + Vec2{4, -6}), {-6, -2});
}

TEST_F(Conversions, RootCanvasIsFoundFromAnyObjectBelow) {
  SceneObject* deep = world.CreateObject("deep", world.CreateObject("mid", root));
  EXPECT_EQ(FindRootCanvas(*deep), canvas);
  EXPECT_EQ(FindRootCanvas(*root), canvas);

  SceneObject* host = world.CreateObject("host");
  SceneObject* panel = world.CreateObject("panel", world.CreateObject("holder", host));
  Canvas* nested = panel->AddComponent<Canvas>();
  SceneObject* leaf = world.CreateObject("leaf", host);
  EXPECT_EQ(FindRootCanvas(*leaf), nullptr);
  EXPECT_EQ(FindRootCanvas(*leaf, true), nested);
}

TEST_F(Conversions, GroupsAboveDecideInteraction) {
  SceneObject* mid = world.CreateObject("mid", root);
  SceneObject* leaf = world.CreateObject("leaf", mid);
  EXPECT_TRUE(GroupsAreInteractable(*leaf));
  CanvasGroup* group = mid->AddComponent<CanvasGroup>();
  group->m_interactable = false;
  EXPECT_FALSE(GroupsAreInteractable(*leaf));
  EXPECT_TRUE(GroupsAreInteractable(*root));
  group->SetEnabled(false);
  EXPECT_TRUE(GroupsAreInteractable(*leaf));
}
