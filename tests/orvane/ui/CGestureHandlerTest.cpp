// Gesture handlers fed through the engine's real pointer routing: taps, swipes with their axis and
// direction, presses and their held time, one handler per kind on an object, clicks while swiping,
// the tap-only short form, handlers that die before their object, and taps bubbling to a parent.
#include "orvane/ui/CGestureHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace InputTesting;
using Orvane::UI::CGestureHandler;
using Orvane::UI::CTapHandler;
using Orvane::UI::SwipeAxis;
using Orvane::UI::SwipeEventData;
using Strings = std::vector<std::string>;
using PET = Engine::PointerEventType;

namespace {

struct Gestures : InputWorld {
  // A handler on a 100x100 box at the screen's centre, with every tap and press written to the log.
  CGestureHandler& Handler(SceneObject* obj, const std::string& name = "h") {
    handlers.push_back(std::make_unique<CGestureHandler>(obj));
    CGestureHandler& h = *handlers.back();
    h.OnTapListeners().push_back([this, name] { log.push_back(name + ".tap"); });
    h.OnStartPressListeners().push_back([this, name] { log.push_back(name + ".down"); });
    h.OnEndPressListeners().push_back([this, name](float) { log.push_back(name + ".up"); });
    return h;
  }
  // One frame of the owner: the engine's pointer clock and, if asked, the handler's press timer.
  void Frame(float dt, CGestureHandler* h) {
    events.Tick(dt);
    if (h) h->UpdateHandler(dt);
  }

  std::vector<std::unique_ptr<CGestureHandler>> handlers;
};

struct SwipeLog {
  std::vector<SwipeEventData> starts, moves, ends;
  void Attach(CGestureHandler& h) {
    h.OnStartSwipeListeners().push_back([this](const SwipeEventData& e) { starts.push_back(e); });
    h.OnSwipingListeners().push_back([this](const SwipeEventData& e) { moves.push_back(e); });
    h.OnEndSwipeListeners().push_back([this](const SwipeEventData& e) { ends.push_back(e); });
  }
};

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// Owns a handler for every gesture, as an interactive component does; its callbacks touch the
// component itself, so a call after it is freed would read freed memory.
struct GestureOwner : Engine::Component {
  void OnCreated() override {
    handler = CGestureHandler(GetSceneObject());
    handler.SetTappable();
    handler.SetDraggable();
    handler.SetPressable();
    handler.OnTapListeners().push_back([this] { calls.push_back("tap"); });
    handler.OnStartSwipeListeners().push_back([this](const SwipeEventData&) { calls.push_back("swipe"); });
    handler.OnStartPressListeners().push_back([this] { calls.push_back("down"); });
    handler.OnEndPressListeners().push_back([this](float) { calls.push_back("up"); });
  }
  CGestureHandler handler;
  Strings calls;
};

}  // namespace

TEST_F(Gestures, ATapCallsEveryTapCallbackInTheOrderAdded) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box, "first");
  h.OnTapListeners().push_back([this] { log.push_back("second.tap"); });
  h.SetTappable();
  Layout();

  Tap({10, 10});
  EXPECT_EQ(log, (Strings{"first.tap", "second.tap"}));

  // Writing the slot replaces what it held.
  log.clear();
  h.OnTapListeners() = {[this] { log.push_back("only.tap"); }};
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"only.tap"}));
}

TEST_F(Gestures, NothingIsReportedUntilAKindIsSetUp) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  Handler(box);
  SwipeLog swipes;
  swipes.Attach(*handlers.back());
  Layout();

  Tap({0, 0});
  Down({0, 0});
  MoveTo({0, 50});
  Up({0, 50});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(swipes.starts.empty() && swipes.moves.empty() && swipes.ends.empty());
}

TEST_F(Gestures, ASwipeReportsItsStartEachMoveAndItsEndWithDeltaAndPosition) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetDraggable();
  SwipeLog swipes;
  swipes.Attach(h);
  Layout();

  Down({0, 0});
  MoveTo({4, 0});  // within the drag threshold: no swipe yet
  EXPECT_FALSE(h.IsSwiping());
  EXPECT_TRUE(swipes.starts.empty());
  MoveTo({20, 0});
  EXPECT_TRUE(h.IsSwiping());
  MoveTo({20, -30});
  Up({25, -30});
  EXPECT_FALSE(h.IsSwiping());

  ASSERT_EQ(swipes.starts.size(), 1u);
  ExpectVec(swipes.starts[0].Delta, {16, 0});
  ExpectVec(swipes.starts[0].Pos, kCentre + Vec2{20, 0});
  // The move that starts the swipe is also its first step.
  ASSERT_EQ(swipes.moves.size(), 2u);
  ExpectVec(swipes.moves[0].Delta, {16, 0});
  ExpectVec(swipes.moves[1].Delta, {0, -30});
  ExpectVec(swipes.moves[1].Pos, kCentre + Vec2{20, -30});
  ASSERT_EQ(swipes.ends.size(), 1u);
  ExpectVec(swipes.ends[0].Delta, {5, 0});
  ExpectVec(swipes.ends[0].Pos, kCentre + Vec2{25, -30});
  // A drag is not a tap.
  EXPECT_TRUE(log.empty());
}

struct AxisCase {
  Vec2 delta;
  SwipeAxis axis;
  int direction;
};

class SwipeDirection : public Gestures, public ::testing::WithParamInterface<AxisCase> {};

// Positions are y up, so (5, -30) moves down the screen: direction +1.
TEST_P(SwipeDirection, AStepGivesTheAxisOfItsLargerComponentAndItsDirection) {
  const AxisCase& c = GetParam();
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetDraggable();
  SwipeLog swipes;
  swipes.Attach(h);
  Layout();

  // The swipe is under way before the step, so even a step below the threshold is reported.
  Down({0, 0});
  MoveTo({0, 40});
  MoveTo(Vec2{0, 40} + c.delta);
  ASSERT_EQ(swipes.moves.size(), 2u);
  const SwipeEventData& step = swipes.moves.back();
  ExpectVec(step.Delta, c.delta);
  EXPECT_EQ(step.Axis(), c.axis);
  EXPECT_EQ(step.Direction(), c.direction);
}

INSTANTIATE_TEST_SUITE_P(Gestures, SwipeDirection,
                         ::testing::Values(AxisCase{{5, -30}, SwipeAxis::Vertical, +1},
                                           AxisCase{{-12, 4}, SwipeAxis::Horizontal, -1},
                                           AxisCase{{3, 3}, SwipeAxis::Vertical, -1},  // a tie is vertical
                                           AxisCase{{30, 5}, SwipeAxis::Horizontal, +1},
                                           AxisCase{{0, 25}, SwipeAxis::Vertical, -1},
                                           AxisCase{{-3, 0}, SwipeAxis::Horizontal, -1}));

TEST(SwipeEventData, ADecidingComponentOfZeroGivesNoDirection) {
  const SwipeEventData still{{0, 0}, {1, 1}, {1, 1}};
  EXPECT_EQ(still.Axis(), SwipeAxis::Vertical);
  EXPECT_EQ(still.Direction(), 0);
}

struct HoldCase {
  const char* name;
  bool updateHandler;
  float expectedTotal;
};

class PressHeld : public Gestures, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PressHeld, TheEndOfAPressGetsTheTimeFedByUpdateHandler) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetPressable();
  std::vector<float> totals;
  int pressingCalls = 0;
  float pressed = 0.0f;
  h.OnEndPressListeners().push_back([&](float total) { totals.push_back(total); });
  h.OnPressingListeners().push_back([&](float dt) {
    ++pressingCalls;
    pressed += dt;
  });
  Layout();

  Frame(0.05f, GetParam().updateHandler ? &h : nullptr);  // not yet down: no time counts
  Down({0, 0});
  EXPECT_TRUE(h.IsDown());
  for (int i = 0; i < 40; ++i) Frame(0.05f, GetParam().updateHandler ? &h : nullptr);
  Up({0, 0});
  Frame(0.05f, GetParam().updateHandler ? &h : nullptr);  // released: no time counts

  EXPECT_FALSE(h.IsDown());
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_NEAR(totals[0], GetParam().expectedTotal, 1e-4);
  EXPECT_EQ(pressingCalls, GetParam().updateHandler ? 40 : 0);
  EXPECT_NEAR(pressed, GetParam().expectedTotal, 1e-4);
  EXPECT_EQ(h.PressTime(), 0.0f);
  EXPECT_EQ(log, (Strings{"h.down", "h.up"}));
}

INSTANTIATE_TEST_SUITE_P(Gestures, PressHeld,
                         ::testing::Values(HoldCase{"WithUpdateHandler", true, 2.0f},
                                           HoldCase{"WithoutUpdateHandler", false, 0.0f}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(Gestures, WithoutEndPressCallbacksTheHeldTimeAddsUpOverPresses) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler h(box);
  h.SetPressable();
  Layout();

  Down({0, 0});
  for (int i = 0; i < 4; ++i) Frame(0.25f, &h);
  Up({0, 0});
  EXPECT_FLOAT_EQ(h.PressTime(), 1.0f);

  Down({0, 0});
  for (int i = 0; i < 2; ++i) Frame(0.25f, &h);
  std::vector<float> totals;
  h.OnEndPressListeners().push_back([&](float total) { totals.push_back(total); });
  Up({0, 0});
  EXPECT_EQ(totals, (std::vector<float>{1.5f}));
  EXPECT_EQ(h.PressTime(), 0.0f);
}

TEST_F(Gestures, TapAndPressOnOneObjectReportDownUpThenTap) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetTappable();
  h.SetPressable();
  float held = -1.0f;
  h.OnEndPressListeners().push_back([&](float total) { held = total; });
  Layout();

  Down({0, 0});
  Frame(0.1f, &h);
  Up({0, 0});
  EXPECT_EQ(log, (Strings{"h.down", "h.up", "h.tap"}));
  // The owner tells a long press from a tap by this total.
  EXPECT_NEAR(held, 0.1f, 1e-6);
}

// Each way an earlier entry for the click can be on the object; the handler set up after it gets
// no taps.
struct EarlierEntryCase {
  const char* name;
  std::function<void(Gestures&, SceneObject*)> setUp;
  Strings expected;
};

class EarlierEntry : public Gestures, public ::testing::WithParamInterface<EarlierEntryCase> {};

TEST_P(EarlierEntry, KeepsTheClickForItself) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  GetParam().setUp(*this, box);
  CGestureHandler& late = Handler(box, "late");
  late.SetTappable();
  Layout();

  Tap({0, 0});
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, EarlierEntry,
    ::testing::Values(
        EarlierEntryCase{"AnotherHandler", [](Gestures& g, SceneObject* box) { g.Handler(box, "first").SetTappable(); },
                         {"first.tap"}},
        EarlierEntryCase{"AuthoredEntry",
                         [](Gestures&, SceneObject* box) {
                           Engine::EventTrigger::Entry authored;
                           authored.m_kind = PET::Click;
                           box->AddComponent<Engine::EventTrigger>()->m_entries.push_back(authored);
                         },
                         {}}),
    [](const ::testing::TestParamInfo<EarlierEntryCase>& info) { return std::string(info.param.name); });

TEST_F(Gestures, SettingUpAKindTwiceHasNoFurtherEffect) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetTappable();
  h.SetTappable();
  h.SetPressable();
  h.SetPressable();
  Layout();

  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"h.down", "h.up", "h.tap"}));
  EXPECT_EQ(h.EventTrigger()->m_entries.size(), 3u);
  EXPECT_EQ(box->GetComponents<Engine::EventTrigger>().size(), 1u);
}

TEST_F(Gestures, AClickWhileSwipingIsIgnored) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler& h = Handler(box);
  h.SetTappable();
  h.SetDraggable();
  Layout();

  Down({0, 0});
  MoveTo({0, 30});
  ASSERT_TRUE(h.IsSwiping());
  // The engine itself sends no click during a drag; another dispatcher might.
  Engine::PointerEventData click;
  click.position = kCentre + Vec2{0, 30};
  h.EventTrigger()->OnPointerClick(click);
  EXPECT_TRUE(log.empty());

  Up({0, 30});
  h.EventTrigger()->OnPointerClick(click);
  EXPECT_EQ(log, (Strings{"h.tap"}));
}

TEST_F(Gestures, TheTapFormAddsToItsTapCallbacks) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CTapHandler tap(box, [this] { log.push_back("g"); });
  tap.AddOnTapListener([this] { log.push_back("f"); });
  Layout();

  EXPECT_EQ(tap.OnTapListeners().size(), 2u);
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"g", "f"}));
}

TEST_F(Gestures, AHandlerGoneBeforeItsObjectIsNeverCalled) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  auto* owner = box->AddComponent<GestureOwner>();
  Layout();
  Tap({0, 0});
  EXPECT_EQ(owner->calls, (Strings{"down", "up", "tap"}));

  owner->Destroy();
  world.EndFrame();
  ASSERT_NE(box->GetComponent<Engine::EventTrigger>(), nullptr);  // the trigger stays with the object

  Tap({0, 0});
  Down({0, 0});
  MoveTo({0, 40});
  Up({0, 40});
  // Nothing to check but that no freed memory was touched (the sanitizer build); the entries stay,
  // so a later handler on this object still gets nothing for these kinds.
  CGestureHandler& late = Handler(box, "late");
  late.SetTappable();
  Tap({0, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(Gestures, ATapOnAChildReachesItsParentsHandler) {
  SceneObject* parent = Box(canvas, "parent", {0, 0}, {300, 300}, false);
  Box(parent, "icon", {50, 0}, {60, 60});
  Handler(parent).SetTappable();
  Layout();

  Tap({50, 0});
  EXPECT_EQ(log, (Strings{"h.tap"}));
  log.clear();
  Tap({-100, 0});  // inside the parent, but the parent draws nothing there to hit
  EXPECT_TRUE(log.empty());
}

TEST_F(Gestures, AMovedHandlerKeepsItsRegistrationsAndTheOneMovedFromIsEmpty) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  CGestureHandler first(box);
  first.SetTappable();
  first.SetPressable();
  first.OnTapListeners().push_back([this] { log.push_back("tap"); });
  CGestureHandler kept;
  kept = std::move(first);
  Layout();

  Down({0, 0});
  first.UpdateHandler(0.5f);  // empty: nothing held, nothing called
  kept.UpdateHandler(0.25f);
  EXPECT_FALSE(first.IsDown());
  EXPECT_EQ(first.EventTrigger(), nullptr);
  EXPECT_FLOAT_EQ(kept.PressTime(), 0.25f);
  Up({0, 0});
  EXPECT_EQ(log, (Strings{"tap"}));

  // Moving over a handler lets go of its registrations.
  kept = CGestureHandler();
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"tap"}));
}
