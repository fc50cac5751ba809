// Routing of the pointer stream: per-kind bubbling, the down/up pairing, click and drag rules,
// event data, several pointers, cancels, and targets destroyed mid-gesture.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;
using Strings = std::vector<std::string>;

namespace {

using PointerRouting = InputWorld;
using PET = PointerEventType;

// Takes clicks only, by implementing nothing else.
struct ClickOnly : Component, IPointerClickHandler {
  explicit ClickOnly(Strings* log_) : log(log_) {}
  void OnPointerClick(const PointerEventData&) override { log->push_back(GetSceneObject()->GetName() + ".Click"); }
  Strings* log;
};

}  // namespace

// The icon is what gets hit but has no handler, so each kind climbs from there on its own. Click
// stops at the card although the scroller takes clicks too, and the drag kinds pass the card
// because it implements only the click interface.
TEST_F(PointerRouting, EachKindBubblesToItsOwnNearestHandler) {
  SceneObject* scroller = Box(canvas, "scroller", {0, 0}, {400, 400});
  SceneObject* card = Box(scroller, "card", {0, 0}, {200, 200}, false);
  SceneObject* icon = Box(card, "icon", {0, 0});
  Record(scroller, {PET::BeginDrag, PET::Drag, PET::EndDrag, PET::Click});
  card->AddComponent<ClickOnly>(&log);
  Layout();

  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"card.Click"}));

  log.clear();
  Down({0, 0});
  // A move of 30 passes the drag threshold, so the release ends a drag and the card gets no click.
  MoveTo({0, 30});
  Up({0, 30});
  EXPECT_EQ(log, (Strings{"scroller.BeginDrag", "scroller.Drag", "scroller.EndDrag"}));
  // Confirms that the icon lay under the pointer, so the events above got to their handlers by
  // bubbling and not by a direct hit.
  EXPECT_EQ(HitAt({0, 0}), icon);
}

// A handler on "parent" that must be passed over, so "grand" takes the click.
struct SkipCase {
  const char* name;
  // Receives the recorder on "parent" before the layout and the tap, and must leave it unable to
  // take a click.
  std::function<void(Recorder* parentHandler)> change;
};

class HandlerSkipped : public InputWorld, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(HandlerSkipped, BubblingPassesHandlersThatCannotTakeTheEvent) {
  SceneObject* grand = Box(canvas, "grand", {0, 0}, {300, 300}, false);
  SceneObject* parent = Box(grand, "parent", {0, 0}, {200, 200}, false);
  Box(parent, "child", {0, 0});
  Record(grand, {PET::Click});
  // Both recorders accept Click at first, so "parent", being nearer, would win if the change had
  // no effect.
  GetParam().change(Record(parent, {PET::Click}));
  Layout();
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"grand.Click"}));
}

// In the last case the recorder is only marked, as no EndFrame runs before the tap; a marked
// handler must be skipped while it still sits on its object.
INSTANTIATE_TEST_SUITE_P(PointerRouting, HandlerSkipped,
                         ::testing::Values(SkipCase{"Disabled", [](Recorder* r) { r->SetEnabled(false); }},
                                           SkipCase{"DeclinesTheKind", [](Recorder* r) { r->kinds = {PET::Drag}; }},
                                           SkipCase{"MarkedForDestruction", [](Recorder* r) { r->Destroy(); }}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// Bubbling selects an object, not a component: once the box is the target, both its Recorder and
// its ClickOnly are called, giving two equal lines.
TEST_F(PointerRouting, EveryHandlerOnTheTargetObjectGetsTheEvent) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  Record(box, {PET::Click});
  box->AddComponent<ClickOnly>(&log);
  Layout();
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"box.Click", "box.Click"}));
}

// A "button" (taking the kinds given) with a child "icon", an "other" handler to its right, and
// empty space further on. Each case presses, moves and releases at offsets from the centre.
struct GestureCase {
  const char* name;
  std::set<PET> buttonKinds;
  std::vector<Vec2> path;  // press at the first point, move through the middle ones, release at the last
  Strings expected;
};

class Gesture : public InputWorld, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gesture, ClicksNeedTheSameHandlerAndNoDrag) {
  SceneObject* button = Box(canvas, "button", {0, 0});
  Box(button, "icon", {30, 30}, {20, 20});
  Record(button, GetParam().buttonKinds);
  // This one takes every kind, so any event that strays from the button to it would show in the
  // log.
  Record(Box(canvas, "other", {300, 0}));
  Layout();

  const std::vector<Vec2>& path = GetParam().path;
  Down(path.front());
  // Only the middle points become moves; a path of two points feeds a press and a release with
  // nothing between.
  for (size_t i = 1; i + 1 < path.size(); ++i) MoveTo(path[i]);
  Up(path.back());
  EXPECT_EQ(log, GetParam().expected);
}

// Leaves out the drag kinds, so no handler on the button can start a drag however far the pointer
// moves.
const std::set<PET> kPressAndClick{PET::Down, PET::Up, PET::Click};

// WobbleWithinThreshold strays at most about 9.2 from the press, at (6, 7), and still clicks,
// while a move of 20 starts a drag that rules out the click even after coming back.
// ReleasedOverOwnChild ends about 58 away without any move event, and no drag begins, so a release
// alone never starts one. MovedFarWithoutDragHandler still clicks, as nothing took the drag. When
// the release lands elsewhere the button gets its Up without a Click, and the object under the
// release gets neither.
INSTANTIATE_TEST_SUITE_P(
    PointerRouting, Gesture,
    ::testing::Values(
        GestureCase{"TapInPlace", kAllKinds, {{0, 0}, {0, 0}}, {"button.Down", "button.Up", "button.Click"}},
        GestureCase{"ReleasedOverOwnChild", kAllKinds, {{-20, 0}, {30, 30}},
                    {"button.Down", "button.Up", "button.Click"}},
        GestureCase{"WobbleWithinThreshold", kAllKinds, {{0, 0}, {6, 0}, {6, 7}, {0, 0}},
                    {"button.Down", "button.Up", "button.Click"}},
        GestureCase{"DraggedAndBack", kAllKinds, {{0, 0}, {20, 0}, {0, 0}, {0, 0}},
                    {"button.Down", "button.BeginDrag", "button.Drag", "button.Drag", "button.Up",
                     "button.EndDrag"}},
        GestureCase{"MovedFarWithoutDragHandler", kPressAndClick, {{0, 0}, {40, 0}, {0, 0}},
                    {"button.Down", "button.Up", "button.Click"}},
        GestureCase{"ReleasedOverAnotherHandler", kPressAndClick, {{0, 0}, {300, 0}},
                    {"button.Down", "button.Up"}},
        GestureCase{"ReleasedOverNothing", kPressAndClick, {{0, 0}, {700, 0}}, {"button.Down", "button.Up"}},
        GestureCase{"PressedOverNothing", kPressAndClick, {{700, 0}, {0, 0}}, {}}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, UpGoesToTheDownObjectEvenWhenTheDownHandlerIsAnAncestor) {
  // "panel" takes down and up; its child "near" takes only up, yet the up still goes to the panel.
  SceneObject* panel = Box(canvas, "panel", {0, 0}, {300, 300});
  // This is the top object at the pressed point and takes Up itself, so looking up a fresh handler
  // at release would wrongly choose it.
  SceneObject* near = Box(panel, "near", {0, 0});
  Record(panel, {PET::Down, PET::Up});
  Record(near, {PET::Up});
  Layout();

  Down({0, 0});
  Up({0, 0});
  EXPECT_EQ(log, (Strings{"panel.Down", "panel.Up"}));
}

// The boxes are 100 wide, so a ends at -50 and b starts at 50, leaving the middle point over
// nothing. Each drag event, the Up and the EndDrag still go to a, although the pointer finishes
// over b.
TEST_F(PointerRouting, DragTargetIsFixedAtBeginDrag) {
  SceneObject* a = Box(canvas, "a", {-100, 0});
  SceneObject* b = Box(canvas, "b", {100, 0});
  Recorder* ra = Record(a);
  Record(b);
  Layout();

  Down({-100, 0});
  MoveTo({0, 0});
  MoveTo({100, 0});
  Up({100, 0});
  EXPECT_EQ(log, (Strings{"a.Down", "a.BeginDrag", "a.Drag", "a.Drag", "a.Up", "a.EndDrag"}));
  // The hit object follows the pointer from event to event, while the press object stays the one
  // first pressed.
  const auto drags = ra->Of(PET::Drag);
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].data.hitObject, nullptr);  // between the boxes
  EXPECT_EQ(drags[1].data.hitObject, b);
  EXPECT_EQ(drags[1].data.pressObject, a);
}

// The move of 15 passes the threshold and sends BeginDrag and Drag together, the next move sends a
// second Drag, and the release sends Up and EndDrag: with Down that makes the six events asserted
// below.
TEST_F(PointerRouting, EventDataCarriesPositionsDeltasAndPressTime) {
  SceneObject* box = Box(canvas, "box", {0, 0}, {200, 200});
  Recorder* r = Record(box);
  Layout();

  Down({10, 0});
  events.Tick(0.25f);
  MoveTo({25, 0});
  events.Tick(0.25f);
  MoveTo({25, 7});
  Up({30, 7});

  ASSERT_EQ(r->events.size(), 6u);
  // A reference is fine here because it points into the recorder's own list and nothing more is
  // fed to it.
  const PointerEventData& down = r->events[0].data;
  EXPECT_EQ(down.position, kCentre + Vec2(10, 0));
  EXPECT_EQ(down.pressPosition, down.position);
  EXPECT_EQ(down.delta, Vec2());
  EXPECT_FLOAT_EQ(down.pressTime, 0.0f);
  EXPECT_FALSE(down.dragging);
  EXPECT_EQ(down.hitObject, box);
  EXPECT_EQ(down.pressObject, box);

  const PointerEventData begin = r->Of(PET::BeginDrag).at(0).data;
  EXPECT_EQ(begin.delta, Vec2(15, 0));
  EXPECT_TRUE(begin.dragging);
  // The press time is the time elapsed since the press, advanced by Tick: 0 at the down, 0.25
  // after one tick and 0.5 after two.
  EXPECT_FLOAT_EQ(begin.pressTime, 0.25f);

  const PointerEventData lastDrag = r->Of(PET::Drag).back().data;
  EXPECT_EQ(lastDrag.position, kCentre + Vec2(25, 7));
  // The delta is measured from the previous pointer position, not from the press, which is why x
  // is 0 here.
  EXPECT_EQ(lastDrag.delta, Vec2(0, 7));
  EXPECT_EQ(lastDrag.pressPosition, kCentre + Vec2(10, 0));
  EXPECT_FLOAT_EQ(lastDrag.pressTime, 0.5f);

  const PointerEventData end = r->Of(PET::EndDrag).at(0).data;
  // The release moved from x = 25 to 30 with no move event before it, so EndDrag carries that last
  // step itself.
  EXPECT_EQ(end.delta, Vec2(5, 0));
  EXPECT_EQ(end.position, kCentre + Vec2(30, 7));
}

TEST_F(PointerRouting, DragThresholdIsASetting) {
  Record(Box(canvas, "box", {0, 0}, {400, 400}));
  // The distance counts from the press point and not from the last move: the second move adds only
  // 11 but stands 51 away, past the 50.
  events.m_dragThreshold = 50.0f;
  Layout();

  Down({0, 0});
  MoveTo({40, 0});
  EXPECT_EQ(log, (Strings{"box.Down"}));
  // The move that crosses the threshold sends the first Drag as well as BeginDrag.
  MoveTo({51, 0});
  EXPECT_EQ(log, (Strings{"box.Down", "box.BeginDrag", "box.Drag"}));
}

TEST_F(PointerRouting, TwoPointersDragTwoObjectsAtOnce) {
  SceneObject* a = Box(canvas, "a", {-200, 0});
  SceneObject* b = Box(canvas, "b", {200, 0});
  Recorder* ra = Record(a);
  Recorder* rb = Record(b);
  Layout();

  Down({-200, 0}, 0);
  Down({200, 0}, 1);
  // Each step is 20, enough to start both drags on the first one, so every step gives one Drag per
  // pointer.
  for (int step = 1; step <= 3; ++step) {
    MoveTo({-200.0f + 20.0f * step, 0}, 0);
    MoveTo({200, -20.0f * step}, 1);
  }
  // Ending pointer 1 must leave the drag of pointer 0 untouched, which the next two checks
  // confirm.
  Up({200, -60}, 1);
  EXPECT_EQ(rb->Of(PET::EndDrag).size(), 1u);
  EXPECT_TRUE(ra->Of(PET::EndDrag).empty());
  MoveTo({-120, 0}, 0);  // the first drag goes on after the second ended
  Up({-120, 0}, 0);

  const auto dragsA = ra->Of(PET::Drag);
  const auto dragsB = rb->Of(PET::Drag);
  // Three steps and the later move from -140 to -120 make four for a; b has just its three steps.
  ASSERT_EQ(dragsA.size(), 4u);
  ASSERT_EQ(dragsB.size(), 3u);
  for (const auto& e : dragsA) {
    EXPECT_EQ(e.data.pointerId, 0);
    EXPECT_EQ(e.data.delta, Vec2(20, 0));
  }
  for (const auto& e : dragsB) {
    EXPECT_EQ(e.data.pointerId, 1);
    EXPECT_EQ(e.data.delta, Vec2(0, -20));
  }
  EXPECT_TRUE(ra->Of(PET::Click).empty());
  EXPECT_TRUE(rb->Of(PET::Click).empty());
}

// A cancel still sends Up, so a handler can undo its pressed state, but never Click. If a drag is
// under way EndDrag follows the Up, in the same order as for a normal release.
TEST_F(PointerRouting, CancelEndsThePressWithoutAClick) {
  Record(Box(canvas, "box", {0, 0}));
  Layout();

  Down({0, 0});
  Cancel({0, 0});
  EXPECT_EQ(log, (Strings{"box.Down", "box.Up"}));

  log.clear();
  Down({0, 0});
  MoveTo({30, 0});
  Cancel({30, 0});
  EXPECT_EQ(log, (Strings{"box.Down", "box.BeginDrag", "box.Drag", "box.Up", "box.EndDrag"}));
  Up({30, 0});  // a release after the cancel belongs to nothing
  EXPECT_EQ(log.size(), 5u);
}

// A pointer needs a Down before its other phases mean anything: the move, the release and the
// cancel here lie on a box that records every kind, yet they send nothing and count as no touch.
TEST_F(PointerRouting, ReleasesAndMovesOfPointersThatAreNotDownAreIgnored) {
  Record(Box(canvas, "box", {0, 0}));
  Layout();
  MoveTo({0, 0}, 0);  // a hovering mouse
  Up({0, 0}, 3);
  Cancel({0, 0}, 4);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(events.TouchCount(), 0);
}

TEST_F(PointerRouting, ASecondDownOfOnePointerCancelsTheFirstPress) {
  Record(Box(canvas, "a", {-100, 0}));
  Record(Box(canvas, "b", {100, 0}));
  Layout();
  // The capture has to exist before the second Down, which is what logs the warning.
  LogCapture capture;

  Down({-100, 0});
  // The open press on a ends as a cancel would, with Up and no Click, and then the new press on b
  // runs its full course.
  Down({100, 0});
  Up({100, 0});
  EXPECT_EQ(log, (Strings{"a.Down", "a.Up", "b.Down", "b.Up", "b.Click"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "pointer 0"));
  // One pointer pressed twice counts once. The count is read after the release with no Tick in
  // between.
  EXPECT_EQ(events.TouchCount(), 1);
}

// Pointer 0 holds a plain press and pointer 1 is in the middle of a drag when their objects go, so
// both states are covered.
TEST_F(PointerRouting, ObjectsDestroyedMidGestureGetNoMoreEvents) {
  SceneObject* pressed = Box(canvas, "pressed", {-200, 0});
  SceneObject* dragged = Box(canvas, "dragged", {200, 0});
  Record(pressed);
  Record(dragged);
  Layout();

  Down({-200, 0}, 0);
  Down({200, 0}, 1);
  MoveTo({200, 40}, 1);
  pressed->Destroy();
  dragged->Destroy();
  MoveTo({200, 60}, 1);  // marked objects already take nothing
  // Frees both objects while the two presses are still open; the moves and releases that follow
  // must cope with targets that no longer exist.
  world.EndFrame();
  Layout();
  // A move of 50 would begin a drag on "pressed" if that object were still there.
  MoveTo({-150, 0}, 0);
  MoveTo({200, 80}, 1);
  Up({-150, 0}, 0);
  Up({200, 80}, 1);
  EXPECT_EQ(log, (Strings{"pressed.Down", "dragged.Down", "dragged.BeginDrag", "dragged.Drag"}));
}

TEST_F(PointerRouting, AHandlerDestroyedBetweenPressAndReleaseTakesNoClick) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  Recorder* r = Record(box);
  Layout();
  Down({0, 0});
  // Only the handler goes; the box and its picture stay and are still hit, so it is the missing
  // handler that keeps Up and Click out of the log.
  r->Destroy();
  world.EndFrame();
  Up({0, 0});
  EXPECT_EQ(log, (Strings{"box.Down"}));
}
