// The draggable strip: its limits from the reference's and the root's widths, clamped drags in
// canvas units, a jump back to the left end when the root's width changes, and an authored strip.
#include "orvane/ui/UIScrollable.h"

#include <gtest/gtest.h>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "tests/engine/input/InputFixture.h"

using namespace InputTesting;
using Orvane::UI::UIScrollable;

namespace {

struct Strip : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    // Fit by height, so the canvas is as wide as the screen at scale factor height / 1080.
    canvas->GetComponent<Canvas>()->m_matchWidthOrHeight = 1.0f;
  }

  // The strip covers the whole screen so that every drag starts on it; the reference sits beside it.
  UIScrollable* MakeStrip(float referenceWidth, float referenceX) {
    SceneObject* reference = Box(canvas, "content", {referenceX, 0}, {referenceWidth, 100}, false);
    strip = Box(canvas, "strip", {0, 0}, {4000, 400});
    auto* scrollable = strip->AddComponent<UIScrollable>();
    scrollable->m_reference = reference->GetRect();
    return scrollable;
  }
  // One frame at this screen size: layout, then the components.
  void Frame(Vec2 screen = kScreen) {
    LayoutWorld(world, screen);
    world.Update(0.02f);
    world.EndFrame();
    LayoutWorld(world, screen);
  }
  float X() const { return strip->GetRect()->GetAnchoredPosition().x; }

  SceneObject* strip = nullptr;
};

struct LimitCase {
  float referenceWidth;
  float referenceX;
  float left;
  float right;
};

class StripLimits : public Strip, public ::testing::WithParamInterface<LimitCase> {};

}  // namespace

TEST_P(StripLimits, ComeFromHalfTheWidthDifferenceAndTheReferencePosition) {
  const LimitCase& c = GetParam();
  UIScrollable* scrollable = MakeStrip(c.referenceWidth, c.referenceX);
  Frame();
  EXPECT_FLOAT_EQ(scrollable->Left(), c.left);
  EXPECT_FLOAT_EQ(scrollable->Right(), c.right);
  EXPECT_FLOAT_EQ(X(), c.left);  // the left end shows
}

INSTANTIATE_TEST_SUITE_P(Strip, StripLimits,
                         ::testing::Values(LimitCase{2220, 0, 150, 150},   // 300 wider, centred
                                           LimitCase{2220, 40, 110, 190},  // off centre
                                           LimitCase{1620, 0, 150, 150},   // narrower: the same range
                                           LimitCase{1920, 0, 0, 0}));

TEST_F(Strip, ADragMovesOnlyXAndStopsAtEachLimit) {
  MakeStrip(2220, 0);
  strip->GetRect()->SetAnchoredY(25);
  Frame();
  ASSERT_FLOAT_EQ(X(), 150);

  Down({0, 0});
  MoveTo({-100, 20});
  EXPECT_FLOAT_EQ(X(), 50);
  MoveTo({-500, 20});
  EXPECT_FLOAT_EQ(X(), -150);  // stopped at -right
  MoveTo({-450, 20});
  EXPECT_FLOAT_EQ(X(), -100);  // and back from it at once
  MoveTo({500, 20});
  EXPECT_FLOAT_EQ(X(), 150);  // stopped at left
  MoveTo({420, -60});
  Up({420, -60});
  EXPECT_FLOAT_EQ(X(), 70);
  EXPECT_FLOAT_EQ(strip->GetRect()->GetAnchoredPosition().y, 25);

  // It stays where it was left while the root keeps its width.
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(X(), 70);
}

TEST_F(Strip, ScreenDeltasAreTurnedIntoCanvasUnitsByTheRootsScale) {
  UIScrollable* scrollable = MakeStrip(2220, 0);
  const Vec2 half{960, 540};  // scale factor 0.5: one pixel is two canvas units
  Frame(half);
  ASSERT_FLOAT_EQ(canvas->GetRect()->GetLocalScale().x, 0.5f);
  ASSERT_FLOAT_EQ(X(), 150);

  const Vec2 centre = half * 0.5f;
  events.Feed({PointerInput::Phase::Down, 0, centre});
  events.Feed({PointerInput::Phase::Move, 0, centre + Vec2{-40, 15}});
  EXPECT_FLOAT_EQ(X(), 70);
  EXPECT_FLOAT_EQ(scrollable->Delta().x, -80);
  EXPECT_FLOAT_EQ(scrollable->Delta().y, 30);
}

TEST_F(Strip, AChangedRootWidthRecomputesTheLimitsAndShowsTheLeftEndAgain) {
  UIScrollable* scrollable = MakeStrip(2220, 0);
  Frame();
  Down({0, 0});
  MoveTo({-200, 0});
  Up({-200, 0});
  ASSERT_FLOAT_EQ(X(), -50);

  Frame({2000, 1080});  // wider screen, same scale: the root is 2000 units wide
  EXPECT_FLOAT_EQ(scrollable->Left(), 110);
  EXPECT_FLOAT_EQ(scrollable->Right(), 110);
  EXPECT_FLOAT_EQ(X(), 110);

  // A drag is now held by the new limits.
  Down({0, 0});
  MoveTo({-400, 0});
  EXPECT_FLOAT_EQ(X(), -110);
}

TEST_F(Strip, WithoutAReferenceItIsLoggedAndNeverMoves) {
  Engine::LogCapture capture;
  UIScrollable* scrollable = MakeStrip(2220, 0);
  scrollable->m_reference = nullptr;
  Frame();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "has no m_reference"));

  Down({0, 0});
  MoveTo({-100, 0});
  Up({-100, 0});
  Frame();
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Strip, AnAuthoredStripFindsItsReferenceByPath) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<UIScrollable>("UIScrollable");
  Engine::LogCapture capture;
  SceneObject* built = Engine::DocumentLoader(world, registry)
                           .InstantiateText(R"({"name": "Shelf", "rect": {"size": [4000, 400]},
                              "components": [{"type": "UIScrollable", "m_reference": "Items", "m_inertiaRate": 0.5}],
                              "children": [{"name": "Items", "rect": {"position": [-30, 0], "size": [2520, 100]}}]})",
                                            "test.json", canvas);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
  auto* scrollable = built->GetComponent<UIScrollable>();
  ASSERT_NE(scrollable, nullptr);
  EXPECT_EQ(scrollable->m_reference, built->Find("Items")->GetRect());
  EXPECT_FLOAT_EQ(scrollable->m_inertiaRate, 0.5f);

  strip = built;
  Frame();
  EXPECT_FLOAT_EQ(scrollable->Left(), 330);
  EXPECT_FLOAT_EQ(scrollable->Right(), 270);
  EXPECT_FLOAT_EQ(X(), 330);
}
